#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <iterator>

#include "app/window/page_stack_guard.h"
#include "app/window/punkt_spiska.h"

// Longest texts the editable boxes take: names, cover and mode texts; sizes (the longest list entry is
// "1 1/8 (28,58)" of the pipe lists and "13x102 (J-102)" of the layer lists, with room for a typed number).
// A text of any length would otherwise be laid out again by every pass.
static const int dlina_teksta_vvoda = 200;
static const int dlina_razmera_vvoda = 32;

// The resources live in the core library; referencing their initialiser keeps them linked in.
static void register_resources()
{
    Q_INIT_RESOURCE(resources);
}

// Under the form's style sheets every paint of a spin box, combo box or button hands the Fusion style a copy
// of the widget's palette with the light and dark shades worked out again from the sheet's background. A
// palette that differs from the widget's own is a new palette to the style's picture cache, so each paint
// stored one more picture there: memory grew with every action of a long session. Given those shades once,
// the widget's palette is the one it is painted with and the style finds its pictures again; what is drawn
// stays the same.
static void dat_teni_fona(QWidget *w)
{
    w->ensurePolished();
    QPalette p = w->palette();
    if (p.window().style() != Qt::SolidPattern)
        return;
    const QColor fon = p.window().color();
    // The shades the style sheet derives from a plain background colour.
    p.setBrush(QPalette::Light, fon.lighter(115));
    p.setBrush(QPalette::Midlight, fon.lighter(107));
    p.setBrush(QPalette::Dark, fon.darker(150));
    p.setBrush(QPalette::Shadow, fon.darker(300));
    w->setPalette(p);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , country_array(climate_table_rows())
{
    register_resources();
    // The Fusion style before the form: set afterwards, it would polish every widget of the form a second time.
    QString style_name = QStringLiteral("fusion");
    QApplication::setStyle(QStyleFactory::create(style_name));
    ui->setupUi(this);
    init_gruppy_vidjetov();
    // The form gives no length limit to the line edit inside an editable combo box: set here, once.
    for (QComboBox *box : {ui->cmbx_rejim_raboti_nptp, ui->cmbx_rejim_raboti_zptp, ui->cmbx_rejim_raboti_ztnp,
                           ui->cmbx_rejim_raboti_zsptv, ui->cmbx_rejim_raboti_zvpdvtz, ui->cmbx_rejim_raboti_zvonve,
                           ui->cmbx_rejim_raboti_pkvvpo, ui->cmbx_material_d_n_st, ui->cmbx_pokritie,
                           ui->cmbx_ins_vnutrenniy_sloy_name, ui->cmbx_ins_sredniy_sloy_name,
                           ui->cmbx_ins_narujniy_sloy_name})
        box->lineEdit()->setMaxLength(dlina_teksta_vvoda);
    for (QComboBox *box : {ui->cmbx_d_n_st, ui->cmbx_ins_vnutrenniy_sloy_tiporazmer,
                           ui->cmbx_ins_sredniy_sloy_tiporazmer, ui->cmbx_ins_narujniy_sloy_tiporazmer})
        box->lineEdit()->setMaxLength(dlina_razmera_vvoda);
    init_sloy_boxes();
    init_spiski_punktov();
    init_material_box();

    // The carried style sheet is a bare UTF-8 byte-order mark; the look comes from the form's own small sheets.
    QFile style_file(QStringLiteral(":/qss/style.qss"));
    style_file.open(QFile::ReadOnly);
    const QString style_text = QString::fromUtf8(style_file.readAll().constData());
    setStyleSheet(style_text);
    for (QWidget *w : findChildren<QAbstractSpinBox *>())
        dat_teni_fona(w);
    for (QWidget *w : findChildren<QComboBox *>())
        dat_teni_fona(w);
    for (QWidget *w : findChildren<QPushButton *>())
        dat_teni_fona(w);

    init_window_size();
    MW_Height_global = height();
    MW_Width_global = width();

    // Before the first pass that runs a method: the pages' inputs are reached through these.
    stranicy_metodov = najti_stranicy_metodov(this);

    init_tiles();
    init_settlements();

    // The page stacks are switched by the program only: no tab bar, and no Ctrl+Tab from a focused child.
    // A page stack hands its focus to its tab bar; a hidden one that still takes Tab focus would swallow every
    // Tab move into the stack, and the focus would stay where it was.
    auto *guard = new page_stack_guard(this);
    for (QTabWidget *tabs : {ui->rascheti_tab, ui->object_tab, ui->itogi_tab}) {
        tabs->tabBar()->hide();
        tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
        tabs->installEventFilter(guard);
    }

    truba_d_n_st_set_diametrs();
    start_condition();
}

void MainWindow::init_gruppy_vidjetov()
{
    QComboBox *const boxy[6] = {ui->cmbx_ins_vnutrenniy_sloy_name, ui->cmbx_ins_vnutrenniy_sloy_tiporazmer,
                                ui->cmbx_ins_sredniy_sloy_name,    ui->cmbx_ins_sredniy_sloy_tiporazmer,
                                ui->cmbx_ins_narujniy_sloy_name,   ui->cmbx_ins_narujniy_sloy_tiporazmer};
    std::copy(std::begin(boxy), std::end(boxy), std::begin(sloy_box));
    QLineEdit *const rashod[3] = {ui->le_ins_vnutrenniy_sloy_rashod, ui->le_ins_sredniy_sloy_rashod,
                                  ui->le_ins_narujniy_sloy_rashod};
    std::copy(std::begin(rashod), std::end(rashod), std::begin(sloy_rashod));
    QComboBox *const spiski[8] = {ui->cmbx_rejim_raboti_nptp,    ui->cmbx_rejim_raboti_zptp,
                                  ui->cmbx_rejim_raboti_ztnp,    ui->cmbx_rejim_raboti_zsptv,
                                  ui->cmbx_rejim_raboti_zvpdvtz, ui->cmbx_rejim_raboti_zvonve,
                                  ui->cmbx_rejim_raboti_pkvvpo,  ui->cmbx_pokritie};
    std::copy(std::begin(spiski), std::end(spiski), std::begin(spiski_punktov));
}

MainWindow::~MainWindow()
{
    // Hiding a closing window takes the focus from the location field, which Qt reports as the end of its
    // editing; by then this window is half gone.
    delete konec_vvoda::u_vidjeta(ui->lned_mestopolojenie_obekta);
    otsoedinit_sloy_boxes();
    otsoedinit_spiski_punktov();
    otklyuchit_vvod(ui->cmbx_material_d_n_st, this);
    otklyuchit_vvod(ui->cmbx_d_n_st, this);
    delete ui;
}
