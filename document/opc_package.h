#ifndef REPORT_OPC_PACKAGE_H
#define REPORT_OPC_PACKAGE_H

#include <QByteArray>
#include <QMap>
#include <QString>

// An Office Open XML package (the parts of a .docx) held in memory. It is read from the single-file
// XML form (one pkg:package element with every part inline, which is how the report template is kept
// readable in the repository) or from a zip package, and written as a zip package with KZip.

struct opc_part
{
    QString content_type;
    QByteArray data;
};

class opc_package
{
public:
    // Part names without the leading slash, e.g. "word/document.xml".
    QMap<QString, opc_part> parts;

    bool read_flat_xml(const QByteArray &xml, QString *error);
    bool read_zip(const QByteArray &zip, QString *error);
    // Either form, told apart by the zip signature.
    bool read(const QByteArray &bytes, QString *error);
    // The zip package with [Content_Types].xml first. Empty with a reason on failure.
    QByteArray write_zip(QString *error) const;

    // The target of the package's officeDocument relationship ("word/document.xml"), empty when absent.
    QString main_part_name() const;
};

#endif
