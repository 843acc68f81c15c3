#ifndef CATALOG_DATA_H
#define CATALOG_DATA_H

#include <QString>

namespace catalog {

// One product line of the insulation range: its kind, its size table, its thermal conductivity and its
// water-vapour diffusion resistance. Everything the program knows of a line is in its record.
// Tube rows have five text fields: thickness (mm), inner diameter (mm), display text, line name, size code.
// Sheet rows have four: thickness (mm), display text, line name, size code.
struct catalog_line
{
    const char *table_id;   // e.g. "tbl_ins_corvana_r1"
    const char *name;       // e.g. "Corvana R1" (UTF-8, compared whole and case-sensitive)
    bool tube;              // true: "trubki", false: "listi"
    const QString *rows;    // row_count * field_count texts, row by row
    int row_count;
    int field_count;
    double lambda_0;        // conductivity at 0 °C, W/(m*°C)
    double lambda_k;        // its rise per °C of the layer's mean temperature, relative to lambda_0, 1/°C
    const char *mu;         // water-vapour diffusion resistance factor as the report prints it (UTF-8)
};

constexpr int catalog_line_count = 12;

// The twelve lines in catalog order: five tube lines, then seven sheet lines.
extern const catalog_line catalog_lines[catalog_line_count];

extern const QString tbl_ins_corvana_r1[83 * 5];
extern const QString tbl_ins_corvana_r2[17 * 5];
extern const QString tbl_ins_corvana_r3[66 * 5];
extern const QString tbl_ins_corvana_r4[92 * 5];
extern const QString tbl_ins_corvana_r5[19 * 5];
extern const QString tbl_ins_corvana_l1[6 * 4];
extern const QString tbl_ins_corvana_l1sa[6 * 4];
extern const QString tbl_ins_corvana_l4[4 * 4];
extern const QString tbl_ins_corvana_l4_sa[4 * 4];
extern const QString tbl_ins_corvana_l3[6 * 4];
extern const QString tbl_ins_corvana_l3_sa[6 * 4];
extern const QString tbl_ins_corvana_l3_vsa[6 * 4];

} // namespace catalog

#endif
