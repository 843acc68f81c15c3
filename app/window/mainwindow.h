#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QString>
#include <QVector>

#include "shell/climate_table.h"
#include "calc/heat_flux_tables.h"
#include "catalog/ins_structure.h"

class Ui_MainWindow;
class QCompleter;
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
    // ===== shell: construction, window sizing, pictures (app/mainwindow.cpp, app/mainwindow_view.cpp) =====
    // [section: shell-view]
    void init_window_size();
    void set_object_pictures(const QString &tier);

    // ===== shell: tiles, wizard, page switching (app/mainwindow_wizard.cpp, app/mainwindow_pages.cpp) =====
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
    // page switching and captions (app/mainwindow_pages.cpp)
    void set_rascheti_tab();
    void set_object_rascheta_tab();
    void set_raspolojenie_objecta();
    void set_raspolojenie_objecta_change_title(QString text);

    // ===== shell: climate table and pipe size lists (app/mainwindow_climate.cpp, app/mainwindow_pipes.cpp) =====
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

    // ===== engine: recalculation pass, inputs, defaults, geometry, conductivity (calc/mainwindow_calc*.cpp) =====
    void calc_listener();
    // The current method's page defaults, then the method with layer selection on (fl) or off; the code
    // of the method run, or nullptr when no method is chosen.
    const char *zapustit_metod(bool fl);
    void get_pokritie_name();
    // defaults by the code and the heat-transfer table (calc/mainwindow_calc_defaults.cpp)
    void chb_sp_t_n();
    void chb_sp_alpha_n();
    void chb_sp_t_p();
    double set_koefficient_teplootdachi(QString _tip_rascheta);
    // [section: engine]
    // method inputs read from the form (calc/mainwindow_calc_inputs.cpp)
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
    // object geometry and conductivity (calc/mainwindow_calc_geometry.cpp)
    double get_d_n_st_geometry_tip_objecta();
    double get_insulation_lambda(double t_m);

    // ===== engine: normative heat-flux tables (calc/mainwindow_calc_tables.cpp) =====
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

    // ===== engine: the eight methods (calc/mainwindow_calc_methods*.cpp) =====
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

    // ===== layer selection (catalog/mainwindow_layers*.cpp) =====
    void set_values_cmbx_ins_vnutrenniy_sloy(double t_n, double t_v, double d_n_st, double b_i, double l);
    // [section: layers]
    // One manual pass; otkuda_prishli names the box that started it, or "posle_galochki" (catalog/mainwindow_layers_manual.cpp).
    void ruchnoy_rejim_podbora_izolacii(QString otkuda_prishli);
    // The automatic choice and its output into the layer boxes; false when a nested recalculation that
    // one of its writes started has already shown a newer choice.
    bool avtomaticheskiy_podbor(double t_v, double d_n_st, double b_i);
    // Layer records read back from the boxes of an automatic pass, layer 1 on d_n_st.
    void schitat_sloi_avtomat(double d_n_st);
    // Consumption texts of the three layers from the three records.
    void zapisat_rashod_sloev(bool ruchnoy);
    // Selects the cover item with exactly this text (a changed text starts a recalculation).
    void vibrat_pokritie(const QString &text);
    // Puts a list into layer box k (0 to 5: name and size box of layers 1, 2, 3); the entry equal to
    // jelaemiy becomes current when the list offers it, else the first.
    void zapolnit_sloy_spisok(int k, const QStringList &list, const QString &jelaemiy);
    // The slot of layer box k (1 to 5) with its new text: in manual mode a pass with the box's word.
    void ruchnoy_prohod_iz_slota(int k, const QString &text, const QString &slovo);
    // Nested selection passes beyond this depth are refused (a last guard; normal use stays far below).
    static constexpr int sloy_max_glubina = 48;

    // ===== accessories and report (report/mainwindow_accessories.cpp, report/mainwindow_report*.cpp) =====
    void raschet_aksessuarov();
    // Puts the last summary built into the summary field, unless the field already shows it untouched.
    void pokazat_itogi();
    // [section: report]
    // The report's value types live in report/report_tables.h (declared here by their elaborated names).
    QString poisk_mu_faktor(QString ins_name_f);
    void sbor_ishodnih_dannih(struct otchet_ishodnie_dannie &v) const;
    void sbor_rezultatov(struct otchet_rezultati &v);
    void soobshenie_otcheta(const QString &text);

    // ===== state: fields in initialisation order =====
    Ui_MainWindow *ui;
    double MW_Height_global = 0;
    double MW_Width_global = 0;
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
    // Layer selection calls, manual passes and acting layer-box slots now running, nested ones included.
    int sloy_glubina = 0;
    // Selection calls and manual passes that ran to their end. A pass during one of whose writes a nested
    // one ran to its end stops there: the nested pass chose for the newer thickness, and its choice stays.
    int sloy_vibor_zaversheno = 0;
    int ruchnoy_prohod_zaversheno = 0;
    // The outermost automatic selection now running has changed the layer-1 line: nested passes keep it.
    bool sloy_liniya_izmenena = false;
    // Last automatic layer-1 decision and its inputs (d, m; t_v, degrees C; b, m; placement): a later pass
    // with the same inputs that starts from this line keeps it rather than switching back.
    QString sloy_zamok_liniya;
    double sloy_zamok_d = 0;
    double sloy_zamok_t_v = 0;
    double sloy_zamok_b = 0;
    QString sloy_zamok_razmeshenie;
    // Manual mode: the texts of the six layer boxes to keep current where a rebuilt list still offers them.
    QStringList sloy_jelaemye;
    // Passes started since construction, nested ones included; the same by nesting depth (index 0: started
    // by an input or a tile, 1: nested in such a pass, ...); the depth of the pass running now.
    // nptp compares chislo_prohodov around its write of q_nptp to see whether a nested pass ran; tests count
    // nested passes with them.
    int chislo_prohodov = 0;
    QVector<int> prohody_po_glubine;
    int glubina_prohoda = 0;
    QVector<climate_row> country_array;
    QCompleter *completer = nullptr;  // object name is not "completer": connect-by-name must not see it
    // The summary as the last accessory calculation built it, and as the summary field shows it. Inside a
    // recalculation pass the field is written once, when the outermost pass ends (the nested passes of one
    // action build it several times); laying out the whole text again is most of an edit's time.
    QString itogi_html;
    QString itogi_html_pokazan;
};

#endif
