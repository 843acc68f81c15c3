/*
 * Builds a real MainWindow in each test, changes the pipe material by index or by keystrokes, and
 * checks what follows in the size list, the caption and material_d_n. Widgets are reached by
 * object name through pipe_page, while MainWindowAccess covers what no widget shows. Expected
 * lists come from pipe_sizes_for_material, and literal counts and first entries pin that table
 * down separately. No window is shared between tests, so their order does not matter.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

#include "app/window/mainwindow.h"
#include "shell/pipe_sizes.h"

// tst_report.cpp defines a struct of the same name with other members. Each of the two files has
// its own main through QTEST_MAIN, so they must stay separate programs.
struct MainWindowAccess
{
    static QString material_d_n(const MainWindow &w) { return w.material_d_n; }
    // Runs the refill directly, for the case where the combo box has no change to signal.
    static void set_diametrs(MainWindow &w) { w.truba_d_n_st_set_diametrs(); }
};

namespace {

// These must match the combo entries letter for letter: findText gives -1 for an unknown text, and
// setCurrentIndex(-1) would clear the choice.
const QString steel = QString::fromUtf8("Сталь");
const QString copper_mm = QString::fromUtf8("Медь (мм)");
const QString copper_inch = QString::fromUtf8("Медь (дюйм)");
const QString plastic = QString::fromUtf8("Пластик");

// Keeps the order of the entries, so comparing the result checks sequence as well as content.
QStringList items_of(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Borrowed pointers: the widgets belong to the window, so a page must not be used after its
// MainWindow is gone.
struct pipe_page
{
    explicit pipe_page(MainWindow &w)
        : material(w.findChild<QComboBox *>(QStringLiteral("cmbx_material_d_n_st")))
        , size(w.findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st")))
        , caption(w.findChild<QLabel *>(QStringLiteral("lbl_d_n_st")))
    {
    }
    QComboBox *material;
    QComboBox *size;
    QLabel *caption;
};

} // namespace

class tst_pipes_window : public QObject
{
    Q_OBJECT
private slots:
    // ---- the refill through the window ----

    void window_starts_with_the_steel_list()
    {
        MainWindow w;
        pipe_page page(w);
        // findChild gives null for a name it cannot find; QVERIFY leaves the test here, before the
        // pointers are used.
        QVERIFY(page.material && page.size && page.caption);
        QCOMPARE(page.material->currentText(), steel);
        QCOMPARE(items_of(page.size), pipe_sizes_for_material(steel)->sizes);
        QCOMPARE(page.size->currentText(), QStringLiteral("8 (13,5)"));
        // Compares whole entries, so a text that merely contains 89 would not count.
        QVERIFY(!items_of(page.size).contains(QStringLiteral("89")));
        QCOMPARE(page.caption->text(), QString::fromUtf8("Ду (d-наружный диаметр)<br>трубопровода, мм"));
        QCOMPARE(page.size->maxVisibleItems(), 40);
        QCOMPARE(MainWindowAccess::material_d_n(w), steel);
    }

    // Choosing another material refills the list: the size box passes once with the empty text and once
    // with the first entry, and each of its changes runs a recalculation pass.
    void choosing_a_material_refills_the_list_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("caption");
        const QString outer = QString::fromUtf8("Наружный диаметр<br>трубопровода, мм");
        QTest::newRow("copper mm") << copper_mm << 26 << "6" << outer;
        QTest::newRow("copper inch") << copper_inch << 17 << "1/4 (6,35)"
                                     << QString::fromUtf8("Дюйм (наружный диаметр)<br>трубопровода, мм");
        QTest::newRow("plastic") << plastic << 12 << "14" << outer;
    }
    void choosing_a_material_refills_the_list()
    {
        QFETCH(QString, material);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, caption);
        MainWindow w;
        pipe_page page(w);
        // Moves off the first entry, so that ending on it proves a reset. The spy comes after this
        // line and does not count the move.
        page.size->setCurrentIndex(4);
        QSignalSpy size_changes(page.size, &QComboBox::currentTextChanged);
        page.material->setCurrentIndex(page.material->findText(material));
        // For copper mm the two signals carry an empty text and then "6".
        QCOMPARE(size_changes.count(), 2);
        QCOMPARE(size_changes.at(0).at(0).toString(), QString());
        QCOMPARE(size_changes.at(1).at(0).toString(), first);
        QCOMPARE(page.size->count(), count);
        QCOMPARE(items_of(page.size), pipe_sizes_for_material(material)->sizes);
        QCOMPARE(page.size->currentText(), first);
        QCOMPARE(page.caption->text(), caption);
        QCOMPARE(MainWindowAccess::material_d_n(w), material);
    }

    // Both materials share one caption, so the second switch must replace 12 entries with 26 while
    // the label text stays equal.
    void plastic_then_copper_mm_keep_the_outer_caption()
    {
        MainWindow w;
        pipe_page page(w);
        const QString outer = QString::fromUtf8("Наружный диаметр<br>трубопровода, мм");
        page.material->setCurrentIndex(page.material->findText(plastic));
        QCOMPARE(page.size->count(), 12);
        QCOMPARE(page.caption->text(), outer);
        page.material->setCurrentIndex(page.material->findText(copper_mm));
        QCOMPARE(page.size->count(), 26);
        QCOMPARE(page.caption->text(), outer);
    }

    // The material already current: no refill, no pass, the chosen size stays; the visible-items limit is
    // set again all the same.
    void same_material_changes_nothing()
    {
        MainWindow w;
        pipe_page page(w);
        page.size->setCurrentIndex(8);
        // A limit other than 40 shows whether the later call sets it again.
        page.size->setMaxVisibleItems(5);
        QSignalSpy size_changes(page.size, &QComboBox::currentTextChanged);
        // Index 0 is already current, so the combo box emits nothing; the direct call below is
        // what exercises the refill.
        page.material->setCurrentIndex(0);
        MainWindowAccess::set_diametrs(w);
        QCOMPARE(size_changes.count(), 0);
        QCOMPARE(page.size->currentText(), QStringLiteral("50 (57)"));
        QCOMPARE(page.size->count(), 35);
        QCOMPARE(page.size->maxVisibleItems(), 40);
    }

    // An edited material text counts when the editing ends. One that names no material keeps the list, the
    // size and the caption, but moves material_d_n; editing back to the material keeps its list and the size
    // chosen from it, since the size box holds that list already.
    void edited_material_text()
    {
        MainWindow w;
        pipe_page page(w);
        page.material->setCurrentIndex(page.material->findText(copper_inch));
        // A size other than the first, so an unwanted refill would show as a changed text.
        page.size->setCurrentIndex(3);
        const QString caption = page.caption->text();
        QSignalSpy size_changes(page.size, &QComboBox::currentTextChanged);

        // The wizard enables the geometry pages once object and placement are chosen; typing needs that.
        w.findChild<QWidget *>(QStringLiteral("object_tab"))->setEnabled(true);
        // Puts the cursor at the end with nothing selected, so the typed x is appended instead of
        // replacing the text.
        page.material->lineEdit()->end(false);
        QTest::keyClicks(page.material->lineEdit(), QStringLiteral("x"));
        QCOMPARE(page.material->currentText(), copper_inch + QLatin1Char('x'));
        // The box already shows the extra x, but the stored material waits for Return.
        QCOMPARE(MainWindowAccess::material_d_n(w), copper_inch);
        QTest::keyClick(page.material->lineEdit(), Qt::Key_Return);
        QCOMPARE(MainWindowAccess::material_d_n(w), copper_inch + QLatin1Char('x'));
        QCOMPARE(size_changes.count(), 0);
        QCOMPARE(page.size->currentText(), QStringLiteral("1/2 (12,7)"));
        QCOMPARE(page.size->count(), 17);
        QCOMPARE(page.caption->text(), caption);

        // Removes the x again; until Return the stored material still carries it.
        QTest::keyClick(page.material->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(MainWindowAccess::material_d_n(w), copper_inch + QLatin1Char('x'));
        QTest::keyClick(page.material->lineEdit(), Qt::Key_Return);
        QCOMPARE(MainWindowAccess::material_d_n(w), copper_inch);
        // The spy was never cleared, so zero covers both edits.
        QCOMPARE(size_changes.count(), 0);
        QCOMPARE(page.size->currentText(), QStringLiteral("1/2 (12,7)"));
        QCOMPARE(page.size->count(), 17);
        QCOMPARE(page.caption->text(), caption);
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The class with Q_OBJECT lives in this
// .cpp, so its moc output is included after it.
QTEST_MAIN(tst_pipes_window)
#include "tst_pipes_window.moc"
