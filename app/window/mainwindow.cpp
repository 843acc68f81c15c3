#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>

#include "app/window/page_stack_guard.h"

// The resources live in the core library; referencing their initialiser keeps them linked in.
static void register_resources()
{
    Q_INIT_RESOURCE(resources);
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

    // The carried style sheet is a bare UTF-8 byte-order mark; the look comes from the form's own small sheets.
    QFile style_file(QStringLiteral(":/qss/style.qss"));
    style_file.open(QFile::ReadOnly);
    const QString style_text = QString::fromUtf8(style_file.readAll().constData());
    setStyleSheet(style_text);

    init_window_size();
    MW_Height_global = height();
    MW_Width_global = width();

    init_tiles();
    init_settlements();

    // The page stacks are switched by the program only: no tab bar, and no Ctrl+Tab from a focused child.
    auto *guard = new page_stack_guard(this);
    for (QTabWidget *tabs : {ui->rascheti_tab, ui->object_tab, ui->itogi_tab}) {
        if (QTabBar *bar = tabs->findChild<QTabBar *>())
            bar->hide();
        tabs->installEventFilter(guard);
    }

    truba_d_n_st_set_diametrs();
    start_condition();
}

MainWindow::~MainWindow()
{
    // Hiding a closing window takes the focus from the location field, which Qt reports as the end of its
    // editing; by then this window is half gone.
    disconnect(ui->lned_mestopolojenie_obekta, &QLineEdit::editingFinished, this,
               &MainWindow::okonchanie_vvoda_mestopolojeniya);
    delete ui;
}
