#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QString>
#include <QVector>

#include <array>

#include "shell/climate_table.h"
#include "calc/heat_flux_tables.h"
#include "catalog/ins_structure.h"
#include "app/window/method_pages.h"
#include "catalog/nested_passes.h"
#include "report/summary.h"

class Ui_MainWindow;
class QComboBox;
class QCompleter;
class QLineEdit;
class QResizeEvent;
class MyRadWidget;

// The one window of the calculator. It holds the whole state of the program; the behaviour lives in the
// member functions below, spread over the source files of each subsystem (app/, calc/, catalog/, report/),
// which read the form, call plain functions and write the form back.
class MainWindow : public QMainWindow
{
    Q_OBJECT

    // Tests reach private fields through an accessor struct of their own.
    friend struct MainWindowAccess;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Tab and Shift+Tab: each row of radio buttons one stop, at its checked button (app/window/ostanovki_tab.h).
    bool focusNextPrevChild(bool next) override;

private slots:
    // ---- inputs of the method and object pages and the cover list: each starts one recalculation ----
    // Spin box slots take the number so that connect-by-name picks the numeric valueChanged overload.
    void on_t_v_nptp_valueChanged(double);
    void on_t_n_nptp_valueChanged(double);
    void on_alpha_n_nptp_valueChanged(int);
    void on_q_nptp_valueChanged(double);
    void on_rb_raspolojenie_truboprovoda_gorizontalnoe_nptp_released();
    void on_rb_raspolojenie_truboprovoda_vertikalnoe_nptp_released();
    void on_rb_chislo_chasov_raboti_bolee_5000_nptp_released();
    void on_rb_chislo_chasov_raboti_menee_5000_nptp_released();
    void on_chb_sp_t_n_nptp_released();
    void on_chb_sp_alpha_n_nptp_released();
    void on_rb_sk_vetra_na_nptp_released();
    void on_rb_sk_vetra_5_nptp_released();
    void on_rb_sk_vetra_10_nptp_released();
    void on_rb_sk_vetra_15_nptp_released();
    void on_t_v_zptp_valueChanged(double);
    void on_t_n_zptp_valueChanged(double);
    void on_alpha_n_zptp_valueChanged(int);
    void on_q_zptp_valueChanged(double);
    void on_rb_raspolojenie_truboprovoda_gorizontalnoe_zptp_released();
    void on_rb_raspolojenie_truboprovoda_vertikalnoe_zptp_released();
    void on_chb_sp_t_n_zptp_released();
    void on_chb_sp_alpha_n_zptp_released();
    void on_rb_sk_vetra_na_zptp_released();
    void on_rb_sk_vetra_5_zptp_released();
    void on_rb_sk_vetra_10_zptp_released();
    void on_rb_sk_vetra_15_zptp_released();
    void on_t_v_pkvvp_valueChanged(double);
    void on_t_n_pkvvp_valueChanged(double);
    void on_alpha_n_pkvvp_valueChanged(int);
    void on_fi_pkvvp_valueChanged(double);
    void on_rb_raspolojenie_truboprovoda_gorizontalnoe_pkvvp_released();
    void on_rb_raspolojenie_truboprovoda_vertikalnoe_pkvvp_released();
    void on_chb_sp_t_n_pkvvp_released();
    void on_chb_sp_alpha_n_pkvvp_released();
    void on_t_v_ztnp_valueChanged(double);
    void on_t_n_ztnp_valueChanged(double);
    void on_alpha_n_ztnp_valueChanged(int);
    void on_t_p_ztnp_valueChanged(double);
    void on_rb_raspolojenie_truboprovoda_gorizontalnoe_ztnp_released();
    void on_rb_raspolojenie_truboprovoda_vertikalnoe_ztnp_released();
    void on_chb_sp_t_n_ztnp_released();
    void on_chb_sp_t_p_ztnp_released();
    void on_chb_sp_alpha_n_ztnp_released();
    void on_rb_sk_vetra_na_ztnp_released();
    void on_rb_sk_vetra_5_ztnp_released();
    void on_rb_sk_vetra_10_ztnp_released();
    void on_rb_sk_vetra_15_ztnp_released();
    void on_t_v_vnachale_zsptv_valueChanged(double);
    void on_t_v_vkonce_zsptv_valueChanged(double);
    void on_t_n_zsptv_valueChanged(double);
    void on_alpha_n_zsptv_valueChanged(int);
    void on_g_zsptv_valueChanged(double);
    void on_cp_zsptv_valueChanged(double);
    void on_chb_sp_t_n_zsptv_released();
    void on_rb_raspolojenie_truboprovoda_gorizontalnoe_zsptv_released();
    void on_rb_raspolojenie_truboprovoda_vertikalnoe_zsptv_released();
    void on_chb_sp_alpha_n_zsptv_released();
    void on_rb_sk_vetra_na_zsptv_released();
    void on_rb_sk_vetra_5_zsptv_released();
    void on_rb_sk_vetra_10_zsptv_released();
    void on_rb_sk_vetra_15_zsptv_released();
    void on_t_v_zvpdvtz_valueChanged(double);
    void on_t_n_zvpdvtz_valueChanged(double);
    void on_alpha_n_zvpdvtz_valueChanged(int);
    void on_kolvo_lda_zvpdvtz_valueChanged(int);
    void on_z_zvpdvtz_valueChanged(double);
    void on_cp_zvpdvtz_valueChanged(double);
    void on_chb_sp_t_n_zvpdvtz_released();
    void on_chb_sp_alpha_n_zvpdvtz_released();
    void on_rb_sk_vetra_na_zvpdvtz_released();
    void on_rb_sk_vetra_5_zvpdvtz_released();
    void on_rb_sk_vetra_10_zvpdvtz_released();
    void on_rb_sk_vetra_15_zvpdvtz_released();
    void on_t_v_nachalnaya_zvonve_valueChanged(double);
    void on_t_v_konechnaya_zvonve_valueChanged(double);
    void on_t_n_zvonve_valueChanged(double);
    void on_alpha_n_zvonve_valueChanged(int);
    void on_z_e_zvonve_valueChanged(double);
    void on_z_zvonve_valueChanged(double);
    void on_cp_zvonve_valueChanged(double);
    void on_chb_sp_t_n_zvonve_released();
    void on_chb_sp_alpha_n_zvonve_released();
    void on_rb_sk_vetra_na_zvonve_released();
    void on_rb_sk_vetra_5_zvonve_released();
    void on_rb_sk_vetra_10_zvonve_released();
    void on_rb_sk_vetra_15_zvonve_released();
    void on_t_v_pkvvpo_valueChanged(double);
    void on_t_n_pkvvpo_valueChanged(double);
    void on_alpha_n_pkvvpo_valueChanged(int);
    void on_fi_pkvvpo_valueChanged(double);
    void on_w_potoka_pkvvpo_valueChanged(double);
    void on_chb_sp_t_n_pkvvpo_released();
    void on_chb_sp_alpha_n_pkvvpo_released();
    void on_rb_sk_vetra_na_pkvvpo_released();
    void on_rb_sk_vetra_5_pkvvpo_released();
    void on_rb_sk_vetra_10_pkvvpo_released();
    void on_rb_sk_vetra_15_pkvvpo_released();
    void on_l_truboprovoda_valueChanged(double);
    void on_h_vozduhovod_pramougolniy_valueChanged(double);
    void on_b_vozduhovod_pramougolniy_valueChanged(double);
    void on_l_vozduhovod_pramougolniy_valueChanged(double);
    void on_d_vozduhovod_krugliy_valueChanged(double);
    void on_l_vozduhovod_krugliy_valueChanged(double);
    void on_d_rezervuar_valueChanged(double);
    void on_h_rezervuar_valueChanged(double);
    void on_cmbx_rejim_raboti_nptp_currentTextChanged();
    void on_cmbx_rejim_raboti_zptp_currentTextChanged();
    void on_cmbx_rejim_raboti_ztnp_currentTextChanged();
    void on_cmbx_rejim_raboti_zsptv_currentTextChanged();
    void on_cmbx_rejim_raboti_zvpdvtz_currentTextChanged();
    void on_cmbx_rejim_raboti_zvonve_currentTextChanged();
    void on_cmbx_rejim_raboti_pkvvpo_currentTextChanged();
    void on_cmbx_d_n_st_currentTextChanged();
    void on_cmbx_pokritie_currentTextChanged();

    // ---- accessory options and reserve factors: each starts one recalculation ----
    void on_chb_kley_prod_released();
    void on_chb_kley_poper_released();
    void on_chb_kley_ploshad_released();
    void on_chb_klipsi_ispolzovat_released();
    void on_chb_lenta_prod_released();
    void on_chb_lenta_poper_released();
    void on_kt_zapasa_ti_pokr_valueChanged(double);
    void on_kt_zapasa_akses_valueChanged(double);

    // ---- pipe material: refills the size list ----
    // A pick from the list (the current entry moved) is taken at once; typing starts nothing.
    void on_cmbx_material_d_n_st_currentTextChanged();

    // ---- layer selection ----
    void on_chb_ins_vnutrenniy_sloy_released();
    void on_cmbx_ins_vnutrenniy_sloy_name_currentTextChanged(const QString &arg1);
    void on_cmbx_ins_vnutrenniy_sloy_tiporazmer_currentTextChanged(const QString &arg1);
    void on_cmbx_ins_sredniy_sloy_name_currentTextChanged(const QString &arg1);
    void on_cmbx_ins_sredniy_sloy_tiporazmer_currentTextChanged(const QString &arg1);
    void on_cmbx_ins_narujniy_sloy_name_currentTextChanged(const QString &arg1);
    void on_cmbx_ins_narujniy_sloy_tiporazmer_currentTextChanged(const QString &arg1);

    // ---- report ----
    void on_pushButton_released();

    // ---- wizard: every tile reports here ----
    void receiveGroup_from_MRW(QString group, QString name, QString code);

private:
    // The member functions are defined in this folder, in the files each section names.
    // ===== shell: construction, window sizing, pictures (mainwindow.cpp, mainwindow_view.cpp) =====
    // [section: shell-view]
    // Takes the widget groups below from the form, once, right after setupUi.
    void init_gruppy_vidjetov();
    void init_window_size();
    void set_object_pictures(const QString &tier);

    // ===== shell: tiles, wizard, page switching (mainwindow_wizard.cpp, mainwindow_pages.cpp) =====
    // [section: shell-wizard]
    void init_tiles();
    void start_condition();
    QString get_by_group_from_MRW(QString group);
    void makeEnabled_in_MRW(QString objectName);
    void makeDisabled_in_MRW(QString objectName);
    void makeDisabled_all_razmeshenie_objecta_MRW();
    void makeDisabled_all_tip_rascheta_MRW();
    void makeDisabled_all_tip_objecta_MRW();
    void makeEnabled_all_tip_objecta_MRW();
    // page switching and captions (mainwindow_pages.cpp)
    void set_rascheti_tab();
    void set_object_rascheta_tab();
    void set_raspolojenie_objecta();
    void set_raspolojenie_objecta_change_title(QString text);

    // ===== shell: climate table and pipe size lists (mainwindow_climate.cpp, mainwindow_pipes.cpp) =====
    // [section: shell-climate]
    void init_settlements();
    void truba_d_n_st_set_diametrs();
    QStringList get_country_list();
    void get_temperatures_from_selected_row(QString text);
    // Connected by pointer to the completer's activated(const QString &); deliberately not under slots:
    void on_completer_activated(const QString &text);
    // End of editing of the location field (Enter or focus leaving it, connected by pointer): a settlement's
    // name, compared as the completer compares, is taken as a pick; any other text gives way to the name in use.
    void okonchanie_vvoda_mestopolojeniya();
    // The part without the pass: loads the settlement the field names, or puts back the name in use, and
    // says whether other climate values were loaded. The wizard's tiles run it before their own pass.
    bool vzat_mestopolojenie_iz_polya();

    // ===== engine: recalculation pass, inputs, defaults, geometry, conductivity (mainwindow_calc*.cpp) =====
    void calc_listener();
    // The slot of an operating-mode list or the cover list: a new current item (a pick, the arrow keys, the
    // wheel, or a typed item when editing ends) starts a pass, unless that item is in use already; a text
    // being typed starts nothing.
    void prohod_iz_spiska(QComboBox *box);
    // Connects the end of editing of those lists (once, after setupUi): a typed item's whole text is taken
    // then, like a pick; a text that picked nothing gives way to the item in use. Undone from the destructor,
    // as for the layer boxes.
    void init_spiski_punktov();
    void otsoedinit_spiski_punktov();
    // The material box's text becomes the material in use: the size list follows it (truba_d_n_st_set_diametrs),
    // and a changed material text that refilled nothing runs one pass.
    void vzyat_material();
    // Connects the material box's end of editing and its picks (once, after setupUi); undone from the
    // destructor with the lists'.
    void init_material_box();
    // The current method's page defaults, then the method with layer selection on (fl) or off; the code
    // of the method run, or nullptr when no method is chosen.
    const char *zapustit_metod(bool fl);
    void get_pokritie_name();
    // defaults by the code and the heat-transfer table (mainwindow_calc_defaults.cpp)
    void chb_sp_t_n();
    void chb_sp_alpha_n();
    void chb_sp_t_p();
    double set_koefficient_teplootdachi(QString _tip_rascheta);
    // [section: engine]
    // method inputs read from the form (mainwindow_calc_inputs.cpp)
    QString get_raspolojenie_truboprovoda_nptp();
    QString get_raspolojenie_truboprovoda_zptp();
    QString get_raspolojenie_truboprovoda_pkvvp();
    QString get_raspolojenie_truboprovoda_ztnp();
    QString get_raspolojenie_truboprovoda_zsptv();
    QString get_chislo_chasov_raboti_nptp();
    QString get_sk_vetra_nptp();
    QString get_sk_vetra_zptp();
    QString get_sk_vetra_ztnp();
    QString get_sk_vetra_zsptv();
    QString get_sk_vetra_zvpdvtz();
    QString get_sk_vetra_zvonve();
    QString get_sk_vetra_pkvvpo();
    double get_rejim_raboti_nptp();
    double get_rejim_raboti_zptp();
    double get_rejim_raboti_ztnp();
    double get_rejim_raboti_zsptv();
    double get_rejim_raboti_zvpdvtz();
    double get_rejim_raboti_zvonve();
    double get_rejim_raboti_pkvvpo();
    // object geometry and conductivity (mainwindow_calc_geometry.cpp)
    double get_d_n_st_geometry_tip_objecta();
    // The shown object's page read into metres (no field changes); the geometry fields as the last pass
    // left them, as the layer consumption and the accessories take them.
    struct geometriya_obekta geometriya_stranicy() const;
    struct geometriya_obekta geometriya_poley() const;
    double get_insulation_lambda(double t_m);

    // ===== engine: normative heat-flux tables (mainwindow_calc_tables.cpp) =====
    // [section: engine-tables]
    // Normative heat flux for substance temperature t (degrees C) and calculation diameter d (m): W/m from a
    // pipe array or W/m2 from a flat-surface row, 0 where no table applies.
    double q_select_from_sp_tables(double t, double d);
    // The same with the array it came from, so that a method can pick the cylinder formula for W/m and
    // the flat formula for W/m2.
    heat_flux_result q_select_from_sp_tables_result(double t, double d);
    double poisk_po_tablice_dla_trub(double *arr, int m, int n, double t, double d);
    double poisk_po_tablice_dla_ploskosti(double *arr, int m, int n, double t, double d);
    double interpolation_1x(double x00, double x01, double x02, double y00, double y02);

    // ===== engine: the eight methods (mainwindow_calc_methods*.cpp) =====
    void nptp(bool fl);
    void zptp(bool fl);
    void pkvvp(bool fl);
    void ztnp(bool fl);
    void zsptv(bool fl);
    void zvpdvtz(bool fl);
    void zvonve(bool fl);
    void pkvvpo(bool fl);
    // [section: engine-methods]
    // [section: methods]
    // (pkvvp ... pkvvpo above and the defaults need no further members: their arithmetic is in
    // calc/methods_*.h, calc/code_defaults.h and calc/heat_transfer_table.h)

    // ===== layer selection (mainwindow_layers*.cpp) =====
    void set_values_cmbx_ins_vnutrenniy_sloy(double t_n, double t_v, double d_n_st, double b_i, double l);
    // [section: layers]
    // One manual pass; otkuda_prishli names the box that started it, or "posle_galochki"
    // (mainwindow_layers_manual.cpp).
    void ruchnoy_rejim_podbora_izolacii(QString otkuda_prishli);
    // Its part for layers 2 and 3 from box pervyi on, reading them into their records; false when a nested
    // pass that a list started has run to its end since do_prohoda (the pass stops there).
    bool ruchnoy_sloi_2_3(int pervyi, const uchet_prohodov::metka &do_prohoda);
    // The automatic choice and its output into the layer boxes; false when a nested recalculation that
    // one of its writes started has already shown a newer choice.
    bool avtomaticheskiy_podbor(double t_v, double d_n_st, double b_i);
    // Its output: each layer's boxes hold the choice alone; false as above.
    bool pokazat_vibor_avtomat(const layers::auto_choice &choice, const QString &ins_name_in, double b_i,
                               const uchet_prohodov::metka &do_vibora);
    // Layer records read back from the boxes of an automatic pass, layer 1 on d_n_st.
    void schitat_sloi_avtomat(double d_n_st);
    // Consumption texts of the three layers from the three records.
    void zapisat_rashod_sloev(bool ruchnoy);
    // The three layer records in layer order: inner, middle, outer.
    std::array<ins_structure *, 3> sloi_zapisi()
    {
        return {&ins_vnutrenniy_sloy_global, &ins_sredniy_sloy_global, &ins_narujniy_sloy_global};
    }
    // Selects the cover item with exactly this text (a changed text starts a recalculation).
    void vibrat_pokritie(const QString &text);
    // Puts a list into layer box k (0 to 5: name and size box of layers 1, 2, 3); the entry equal to
    // jelaemiy becomes current when the list offers it, else the first.
    void zapolnit_sloy_spisok(int k, const QStringList &list, const QString &jelaemiy);
    // The slot of layer box k (1 to 5) with its new text: in manual mode a pass with the box's word.
    void ruchnoy_prohod_iz_slota(int k, const QString &text, const QString &slovo);
    // Connects the end of editing and the emptying of the six layer boxes (once, after setupUi).
    void init_sloy_boxes();
    // Undoes those connections before the widgets are taken down (from the destructor): hiding the
    // window ends the editing of a focused box after this window's own part is gone.
    void otsoedinit_sloy_boxes();
    // Whether the new text of layer box k is to be taken like a pick: the box's current entry, and not the
    // text in use already. A taken text becomes the text in use; any other text changes nothing.
    bool sloy_prinyat_tekst(int k, const QString &text);
    // The current entry of layer box k, made so by the user (a pick, or a typed entry when editing ended),
    // goes through the box's slot like any new text of it. Any other typed text gives way to the text in use
    // when editing ends, so the box never shows a line or size other than the one the layers are computed
    // with.
    void sloy_vybran(int k);
    // The texts in use of layer boxes 0 to last; the later boxes get an empty text (no wish: the first entry).
    QStringList sloy_teksty_do(int last) const;

    // ===== accessories and report (mainwindow_accessories.cpp, mainwindow_report*.cpp) =====
    void raschet_aksessuarov();
    // Puts the last summary built into the summary field, unless the field already shows it untouched.
    void pokazat_itogi();
    // [section: report]
    // The report's value types live in report/report_tables.h (declared here by their elaborated names).
    QString poisk_mu_faktor(QString ins_name_f);
    void sbor_ishodnih_dannih(struct otchet_ishodnie_dannie &v) const;
    void sbor_rezultatov(struct otchet_rezultati &v);
    struct razmer_trubi razmer_trubi_v_dele() const;
    void soobshenie_otcheta(const QString &text);

    // ===== state: fields in initialisation order =====
    Ui_MainWindow *ui;
    // Widget groups of the form, taken through ui once after setupUi (init_gruppy_vidjetov), so that a
    // renamed widget fails to compile. sloy_box[k]: the name (even k) and size (odd k) box of layer k / 2;
    // sloy_rashod[layer]: the consumption field; layers 0, 1, 2 are the inner, middle and outer one.
    QComboBox *sloy_box[6] = {};
    // The seven operating-mode lists in method-table order, then the cover list.
    QComboBox *spiski_punktov[8] = {};
    // The item each of those lists has in use, as its last pass took it: its current entry. Kept to tell a
    // pick of another item from the item in use coming back when editing ends, which is no change.
    QString spiski_v_dele[8];
    QLineEdit *sloy_rashod[3] = {};
    // The sixteen tiles in their order of creation (init_tiles).
    QVector<MyRadWidget *> plitki;
    double MW_Height_global = 0;
    double MW_Width_global = 0;
    // The tier of the object drawings the labels show; the form's own pictures are the "_100" drawings.
    QString pokazannyy_tier_kartinok = QStringLiteral("_100");
    QString tip_objecta;
    QString razmeshenie_objecta;
    QString mestopolojenie_obekta;
    QString tip_rascheta;
    QString tip_rascheta_text_name;
    double t_v_global = -1000;
    QString sk_vetra;
    double sp_131_13330_2012_klimatologiya_table31_5 = 100;
    double sp_131_13330_2012_klimatologiya_table31_12 = 100;
    double sp_131_13330_2012_klimatologiya_table41_5 = 100;
    double sp_131_13330_2012_klimatologiya_table51_14 = 100;
    QString material_d_n;
    QString raspolojenie_truboprovoda;
    QString chislo_chasov_raboti;
    double d_truboprovoda = 0;
    double l_truboprovoda = 0;
    double h_vozduhovod_pramougolniy = 0;
    double b_vozduhovod_pramougolniy = 0;
    double l_vozduhovod_pramougolniy = 0;
    double d_rezervuar = 0;
    double h_rezervuar = 0;
    double d_n_st_global = 0;
    double b_i_global = 0;
    QString ins_name;
    QString pokritie;
    QString avtopodbor = QStringLiteral("vkluchen");
    ins_structure ins_vnutrenniy_sloy_global;
    ins_structure ins_sredniy_sloy_global;
    ins_structure ins_narujniy_sloy_global;
    bool perviy_probeg_global = true;
    bool perviy_probeg_global_avtomat = true;
    // [section: extra state] (fields added for safety guards go here, each with a comment)
    // The nested passes: recalculation and layer passes running and run, the layer-1 line lock, the texts
    // the manual mode wishes to keep. Passes compare its marks before and after a write; tests count with it.
    uchet_prohodov uchet;
    // The text each layer box has in use, boxes 0 to 5 as sloy_box numbers them: the entry a list put in or
    // the line or entry the user took; empty while the box holds no entries. Passes read the layers from
    // these, not from what is being typed.
    QString sloy_tekst_v_dele[6];
    // The material whose sizes the pipe size box was last filled with: the box's entries are that list's,
    // worded in its unit. A material text that names no material leaves the list, and this, as they are.
    QString material_spiska_d_n;
    // The material box's current entry when a material was last taken: a text change that leaves it where it
    // was is typing.
    int indeks_materiala_v_dele = -1;
    QVector<climate_row> country_array;
    // The widgets of the eight method pages in page order, taken once after setupUi from the method table.
    QVector<stranica_metoda> stranicy_metodov;
    QCompleter *completer = nullptr;  // object name is not "completer": connect-by-name must not see it
    // The summary's paragraphs as the last accessory calculation built them, and as the summary field shows
    // them; its HTML is built from them only when the whole field is written. Inside a recalculation pass the
    // field is written once, when the outermost pass ends (the nested passes of one action build the lines
    // several times); laying out the whole text again is most of an edit's time.
    QVector<stroka_itogov> itogi_stroki;
    QVector<stroka_itogov> itogi_stroki_pokazany;
};

#endif
