// The operating-mode lists and the cover list are editable, but their items are fixed choices: a typed text
// counts only when it is an item's whole text, and what the box shows, what is computed, the summary and the
// report always name the same item.

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>

#include "app/window/mainwindow.h"
#include "app/window/report_messages.h"
#include "document/word_automation.h"
#include "report_docx_reader.h"
#include "shell/pipe_sizes.h"
#include "window_test_support.h"

struct MainWindowAccess
{
    static int passes(MainWindow &w) { return w.uchet.chislo_prohodov(); }
    static QString pokritie(MainWindow &w) { return w.pokritie; }
    static QString material(MainWindow &w) { return w.material_d_n; }
    static void pass(MainWindow &w) { w.calc_listener(); }
};
using A = MainWindowAccess;
using namespace window_test;

namespace {

const QString letnee = QStringLiteral("На открытом воздухе в летнее время");
const QString zimnee = QStringLiteral("На открытом воздухе в зимнее время");

QStringList items(QComboBox *b)
{
    QStringList list;
    for (int i = 0; i < b->count(); ++i)
        list << b->itemText(i);
    return list;
}

// The shortest start of the entry that no other entry of the list has, which the completion fills in to that
// entry; empty where the entry shares every start shorter than itself.
QString svoe_nachalo(const QStringList &list, const QString &punkt)
{
    for (int n = 1; n < punkt.size(); ++n) {
        const QString start = punkt.left(n);
        if (std::count_if(list.begin(), list.end(), [&](const QString &q) { return q.startsWith(start); }) == 1)
            return start;
    }
    return QString();
}

QString thickness(MainWindow &w)
{
    return widget<QLabel>(w, "tolshina_ins_outside_min_1")->text();
}

QString summary(MainWindow &w)
{
    return widget<QTextEdit>(w, "rezultati_raschetov_total")->toPlainText();
}

// What a pass computes, as these tests look at it: all but the texts of the layer boxes, which show what
// is typed into them.
QString computed(MainWindow &w)
{
    QStringList parts{thickness(w), summary(w), A::pokritie(w)};
    for (const char *name : {"rashod_kley", "rashod_lenta", "rashod_klipsi", "rashod_pokritija",
                             "le_ins_vnutrenniy_sloy_rashod"})
        parts << widget<QLineEdit>(w, name)->text();
    return parts.join(QLatin1Char('|'));
}

// Everything a pass computes and shows that these tests look at.
QString state(MainWindow &w)
{
    return computed(w) + QLatin1Char('|') + shown_layers(w);
}

void focus(MainWindow &w, QWidget *box)
{
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    box->setFocus();
    QVERIFY(box->hasFocus());
}

// Gives the box the keyboard focus with a click into its text, as the user does: the layer boxes take it by
// click only.
void fokus_shchelchkom(MainWindow &w, QComboBox *box)
{
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QVERIFY(box->hasFocus());
}

// A 57 mm pipe outdoors with zptp and a heat flux that needs three layers, "Автоподбор" cleared: all six
// layer boxes hold lists and take what is typed.
void truba_tri_sloya_vruchnuyu(MainWindow &w)
{
    choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
    widget<QComboBox>(w, "cmbx_d_n_st")->setCurrentText(QStringLiteral("50 (57)"));
    widget<QDoubleSpinBox>(w, "q_zptp")->setValue(10);
    click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
}

// The window for a list box's test: three layers by hand with the middle line of three sizes, so that its
// size box holds more than one entry, or else the object and method outdoors.
void okno_so_spiskom(MainWindow &w, bool vruchnuyu, const QString &object, const QString &method)
{
    if (vruchnuyu) {
        truba_tri_sloya_vruchnuyu(w);
        pick_entry(layer_box(w, 2), QStringLiteral("Corvana L1"));
    } else {
        choose(w, object, QStringLiteral("na_ulice"), method);
    }
}

// The keyboard focus into a list box as the user puts it there: the layer boxes by a click.
void fokus_v_spisok(MainWindow &w, QComboBox *box)
{
    if (box->objectName().startsWith(QLatin1String("cmbx_ins_")))
        fokus_shchelchkom(w, box);
    else
        focus(w, box);
}

// Replaces the box's text by typing, one character at a time, the focus put into the box as the user puts it.
void type_over(MainWindow &w, QComboBox *box, const QString &text)
{
    fokus_v_spisok(w, box);
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    type_text(box, text);
}

// The window set up by the wizard's choices (object, placement, method), then "hand" for layers by hand and
// "material=..." and "size=..." picked for the pipe.
void nastroit_okno(MainWindow &w, const QStringList &setup)
{
    choose(w, setup.at(0), setup.at(1), setup.at(2));
    for (const QString &s : setup.mid(3)) {
        if (s == QLatin1String("hand"))
            click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
        else if (s.startsWith(QLatin1String("material=")))
            pick_entry(widget<QComboBox>(w, "cmbx_material_d_n_st"), s.mid(9));
        else if (s.startsWith(QLatin1String("size=")))
            pick_entry(widget<QComboBox>(w, "cmbx_d_n_st"), s.mid(5));
    }
}

// Ends the editing of the box as the user does: "R" with Return, "F" with the focus moving on.
void zakonchit_vvod(MainWindow &w, QComboBox *box, const QString &kak)
{
    if (kak == QLatin1String("R"))
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    else
        widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setFocus();
}

// The pipe of the first size with nptp, outdoors (where the mode counts) or in a room.
void pipe_nptp(MainWindow &w, const QString &placement = QStringLiteral("na_ulice"))
{
    choose(w, QStringLiteral("truboprovod"), placement, QStringLiteral("nptp"));
}

} // namespace

class tst_list_boxes : public QObject
{
    Q_OBJECT

    QTemporaryDir papka;
    QStringList soobsheniya;

    // The report's input and results tables as "name=value" rows.
    QStringList report_rows(MainWindow &w) { return docx_test::report_rows(press_report(w, papka.path())); }

private slots:
    void initTestCase()
    {
        QVERIFY(papka.isValid());
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([](const QUrl &) { return true; });
        ustanovit_pokaz_soobsheniy([this](const QString &text) { soobsheniya << text; });
    }

    void cleanupTestCase()
    {
        ustanovit_pokaz_soobsheniy(nullptr);
        word_object::ustanovit_otkrivatel(nullptr);
        word_object::ustanovit_papku_dokumentov(QString());
    }

    // Part of an item's text is no item: the mode in use stays computed, shown after editing and reported.
    void typed_part_of_a_mode_keeps_the_mode_in_use()
    {
        MainWindow w;
        w.show();
        pipe_nptp(w);
        QComboBox *mode = widget<QComboBox>(w, "cmbx_rejim_raboti_nptp");
        QCOMPARE(mode->currentText(), letnee);
        QCOMPARE(thickness(w), QStringLiteral("19.2"));
        const QString before = state(w);
        const int passes = A::passes(w);

        type_over(w, mode, QStringLiteral("зимнее время"));
        QCOMPARE(mode->currentText(), QStringLiteral("зимнее время"));
        QCOMPARE(A::passes(w), passes);
        QCOMPARE(state(w), before);
        QTest::keyClick(mode->lineEdit(), Qt::Key_Return);
        QCOMPARE(mode->currentText(), letnee);
        QCOMPARE(items(mode), QStringList({letnee, zimnee, QStringLiteral("На открытом воздухе круглогодично")}));
        QCOMPARE(state(w), before);
        QVERIFY(report_rows(w).contains(QStringLiteral("Режим работы=") + letnee));

        // The winter item's whole text is the winter item, as a pick from the list is, once editing ends.
        type_over(w, mode, zimnee);
        QCOMPARE(mode->currentIndex(), 0);
        QCOMPARE(state(w), before);
        QTest::keyClick(mode->lineEdit(), Qt::Key_Return);
        QCOMPARE(mode->currentIndex(), 1);
        QCOMPARE(thickness(w), QStringLiteral("17.5"));
        QVERIFY(report_rows(w).contains(QStringLiteral("Режим работы=") + zimnee));
        MainWindow picked;
        pipe_nptp(picked);
        widget<QComboBox>(picked, "cmbx_rejim_raboti_nptp")->setCurrentIndex(1);
        QCOMPARE(state(w), state(picked));
    }

    // With paint picked, a typed word is no cover: the summary and the report keep naming the paint.
    void typed_word_keeps_the_cover_in_use()
    {
        MainWindow w;
        w.show();
        pipe_nptp(w, QStringLiteral("v_pomeshenii"));
        // By hand: the automatic choice sets the cover of the line it picks.
        click_button(widget<QAbstractButton>(w, "chb_ins_vnutrenniy_sloy"));
        QComboBox *cover = widget<QComboBox>(w, "cmbx_pokritie");
        pick_entry(cover, QStringLiteral("Краска"));
        QCOMPARE(A::pokritie(w), QStringLiteral("kraska"));
        const QString litres = widget<QLineEdit>(w, "rashod_pokritija")->text();
        QVERIFY(litres.endsWith(QStringLiteral(" л")));
        QVERIFY(summary(w).contains(QStringLiteral("Краска: ") + litres));
        const QString before = state(w);

        type_over(w, cover, QStringLiteral("Листовая сталь"));
        QCOMPARE(state(w), before);
        widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setFocus();   // editing ends by the focus moving on
        QCOMPARE(cover->currentText(), QStringLiteral("Краска"));
        QCOMPARE(state(w), before);
        QVERIFY(!summary(w).contains(QStringLiteral("Листовая сталь")));
        const QStringList rows = report_rows(w);
        QVERIFY(rows.contains(QStringLiteral("Покрытие=Краска=") + litres));
        QVERIFY(!rows.join(QLatin1Char('\n')).contains(QStringLiteral("Листовая сталь")));
    }

    // Every one of the eight lists: a text that is no item runs no pass and adds no entry, and the item in
    // use comes back when editing ends; the whole text of another item is that item.
    void every_list_takes_only_whole_items_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("object");
        for (const char *m : {"nptp", "zptp", "ztnp", "zsptv", "zvpdvtz", "zvonve"})
            QTest::newRow(m) << QStringLiteral("cmbx_rejim_raboti_") + m << m << "truboprovod";
        QTest::newRow("pkvvpo") << "cmbx_rejim_raboti_pkvvpo" << "pkvvpo" << "vozduhovod_pramougolniy";
        QTest::newRow("cover") << "cmbx_pokritie" << "nptp" << "truboprovod";
    }
    void every_list_takes_only_whole_items()
    {
        QFETCH(QString, box);
        QFETCH(QString, method);
        QFETCH(QString, object);
        MainWindow w;
        w.show();
        choose(w, object, QStringLiteral("na_ulice"), method);
        QComboBox *b = widget<QComboBox>(w, box);
        const QStringList list = items(b);
        const QString in_use = b->currentText();
        const int index = b->currentIndex();
        const int other = index == 1 ? 2 : 1;   // another item
        const QString before = state(w);
        const int passes = A::passes(w);
        for (const QString &text : {QStringLiteral("x"), list.at(other).chopped(1), list.at(other).toLower(),
                                    list.at(other) + QLatin1Char(' ')}) {
            b->setEditText(text);
            QCOMPARE(A::passes(w), passes);
            QCOMPARE(state(w), before);
            emit b->lineEdit()->editingFinished();
            QVERIFY2(b->currentText() == in_use, qPrintable(text));
            QCOMPARE(items(b), list);
            QCOMPARE(state(w), before);
        }
        // Another item's whole text is taken when editing ends, not while it stands typed.
        b->setEditText(list.at(other));
        QCOMPARE(b->currentIndex(), index);
        QCOMPARE(A::passes(w), passes);
        QCOMPARE(state(w), before);
        emit b->lineEdit()->editingFinished();
        MainWindow picked;
        choose(picked, object, QStringLiteral("na_ulice"), method);
        widget<QComboBox>(picked, box)->setCurrentIndex(other);
        // The automatic layer choice outdoors puts its own cover back after a pick, and after this too.
        QCOMPARE(b->currentIndex(), box == QLatin1String("cmbx_pokritie") ? index : other);
        QCOMPARE(b->currentIndex(), widget<QComboBox>(picked, box)->currentIndex());
        QVERIFY(A::passes(w) > passes);
        QCOMPARE(state(w), state(picked));
    }

    // Enter on a typed text that is none of the box's entries, in every box that takes only its entries: the
    // box inserts no entry of its own, shows the entry in use again once editing ends, and nothing is
    // computed or reported differently. An entry the box inserted would stay in its list to be picked, and
    // a picked "xyz" is printed in the report as the cover.
    void return_on_a_text_that_is_no_entry_adds_none_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("vruchnuyu");   // three layers by hand (zptp, 57 mm pipe), the cover on paint
        for (const char *m : {"nptp", "zptp", "ztnp", "zsptv", "zvpdvtz", "zvonve"})
            QTest::newRow(m) << QStringLiteral("cmbx_rejim_raboti_") + m << m
                             << (QLatin1String(m) == "zvonve" ? "rezervuar" : "truboprovod") << false;
        QTest::newRow("pkvvpo") << "cmbx_rejim_raboti_pkvvpo" << "pkvvpo" << "vozduhovod_pramougolniy" << false;
        QTest::newRow("cover") << "cmbx_pokritie" << "nptp" << "truboprovod" << false;
        QTest::newRow("cover, paint by hand") << "cmbx_pokritie" << "zptp" << "truboprovod" << true;
        for (const char *b : {"cmbx_ins_vnutrenniy_sloy_name", "cmbx_ins_vnutrenniy_sloy_tiporazmer",
                              "cmbx_ins_sredniy_sloy_name", "cmbx_ins_sredniy_sloy_tiporazmer",
                              "cmbx_ins_narujniy_sloy_name", "cmbx_ins_narujniy_sloy_tiporazmer"})
            QTest::newRow(b) << b << "zptp" << "truboprovod" << true;
    }
    void return_on_a_text_that_is_no_entry_adds_none()
    {
        QFETCH(QString, box);
        QFETCH(QString, method);
        QFETCH(QString, object);
        QFETCH(bool, vruchnuyu);
        MainWindow w;
        w.show();
        QComboBox *b = widget<QComboBox>(w, box);
        QComboBox *cover = widget<QComboBox>(w, "cmbx_pokritie");
        if (vruchnuyu) {
            truba_tri_sloya_vruchnuyu(w);
            // The middle line with three sizes, so that its size box holds more than one entry.
            pick_entry(layer_box(w, 2), QStringLiteral("Corvana L1"));
            pick_entry(cover, QStringLiteral("Краска"));
            QCOMPARE(A::pokritie(w), QStringLiteral("kraska"));
            QVERIFY(!layer_box(w, 5)->currentText().isEmpty());   // the third layer is there
        } else {
            choose(w, object, QStringLiteral("na_ulice"), method);
        }
        QVERIFY(own_enabled(b));
        const QStringList list = items(b);
        QVERIFY(list.size() > 1);
        const int index = b->currentIndex();
        const QString in_use = b->currentText();
        QCOMPARE(in_use, list.at(index));
        const QString before = state(w);
        const QString computed_before = computed(w);
        const QStringList report_before = report_rows(w);
        QVERIFY(!report_before.isEmpty());
        const int passes = A::passes(w);

        // A word, and another entry in other case where it has letters: the boxes take neither.
        QStringList texts{QStringLiteral("xyz")};
        const QString other_case = list.at(index == 1 ? 0 : 1).toLower();
        if (!list.contains(other_case))
            texts << other_case;
        // Another entry with a blank inside doubled: blanks at the ends go, those inside are the text's own.
        const QString other = list.at(index == 1 ? 0 : 1);
        if (other.contains(QLatin1Char(' ')))
            texts << QString(other).insert(other.indexOf(QLatin1Char(' ')), QLatin1Char(' '));
        for (const QString &text : texts) {
            fokus_shchelchkom(w, b);
            QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
            type_text(b, text);
            QCOMPARE(b->currentText(), text);
            QCOMPARE(A::passes(w), passes);
            QCOMPARE(computed(w), computed_before);

            QTest::keyClick(b, Qt::Key_Return);
            QVERIFY2(items(b) == list, qPrintable(items(b).join(QLatin1Char('\n'))));
            QCOMPARE(b->currentIndex(), index);
            QCOMPARE(A::passes(w), passes);
            QCOMPARE(state(w), before);

            widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setFocus();   // editing ends by the focus moving on
            QVERIFY(!b->hasFocus());
            QCOMPARE(b->currentText(), in_use);
            QCOMPARE(b->currentIndex(), index);
            QCOMPARE(items(b), list);
            QCOMPARE(A::passes(w), passes);
            QCOMPARE(state(w), before);
        }

        const QStringList rows = report_rows(w);
        QCOMPARE(rows, report_before);
        QVERIFY(!rows.join(QLatin1Char('\n')).contains(QStringLiteral("xyz")));
        if (b == cover) {
            QVERIFY2(rows.contains(QStringLiteral("Покрытие=") + in_use + QLatin1Char('=')
                                   + widget<QLineEdit>(w, "rashod_pokritija")->text()),
                     qPrintable(rows.join(QLatin1Char('\n'))));
        } else if (box.startsWith(QLatin1String("cmbx_rejim_raboti_"))) {
            QVERIFY(rows.contains(QStringLiteral("Режим работы=") + in_use));
        }
    }

    // A text typed key by key into a box that takes only its entries counts when the editing ends, never on
    // the way: after every key nothing is taken or computed, and the text stands as typed (the completion may
    // add the rest of an entry). Ending the editing by Return or by the focus leaving then takes a whole
    // entry once, as a pick of it would be, also one the completion filled in after a prefix; any other text,
    // even one that passed through an entry, gives way to the entry in use.
    void typed_text_counts_when_editing_ends_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("vruchnuyu");   // three layers by hand (zptp, 57 mm pipe)
        QTest::addColumn<QString>("vvod");     // "slovo": an entry and one letter more; "punkt": an entry;
                                               // "nachalo": the shortest start no other entry has
        QTest::addColumn<bool>("fokus");       // editing ends by the focus leaving (else by Return)
        struct korobka
        {
            const char *box, *method, *object;
            bool vruchnuyu;
        };
        QVector<korobka> boxes;
        for (const char *m : {"nptp", "zptp", "ztnp", "zsptv", "zvpdvtz", "zvonve"})
            boxes.append({nullptr, m, QLatin1String(m) == "zvonve" ? "rezervuar" : "truboprovod", false});
        boxes.append({"cmbx_rejim_raboti_pkvvpo", "pkvvpo", "vozduhovod_pramougolniy", false});
        boxes.append({"cmbx_pokritie", "nptp", "truboprovod", false});
        boxes.append({"cmbx_pokritie", "zptp", "truboprovod", true});
        for (const char *b : {"cmbx_ins_vnutrenniy_sloy_name", "cmbx_ins_vnutrenniy_sloy_tiporazmer",
                              "cmbx_ins_sredniy_sloy_name", "cmbx_ins_sredniy_sloy_tiporazmer",
                              "cmbx_ins_narujniy_sloy_name", "cmbx_ins_narujniy_sloy_tiporazmer"})
            boxes.append({b, "zptp", "truboprovod", true});
        for (const korobka &k : boxes) {
            const QString box = k.box ? QString::fromLatin1(k.box) : QStringLiteral("cmbx_rejim_raboti_") + k.method;
            for (const char *vvod : {"slovo", "punkt", "nachalo"})
                for (bool fokus : {false, true})
                    QTest::addRow("%s%s, %s, %s", qPrintable(box), k.vruchnuyu ? " (by hand)" : "", vvod,
                                  fokus ? "focus leaves" : "Return")
                        << box << k.method << k.object << k.vruchnuyu << vvod << fokus;
        }
        // Texts a user typed that passed through an entry on the way ("=": typed as it stands).
        QTest::newRow("winter period into nptp's mode")
            << "cmbx_rejim_raboti_nptp" << "nptp" << "truboprovod" << false
            << QStringLiteral("=На открытом воздухе в зимний период") << false;
        QTest::newRow("glass wool into the cover, by hand")
            << "cmbx_pokritie" << "zptp" << "truboprovod" << true << QStringLiteral("=Стекловата") << false;
        QTest::newRow("glass into the cover, automatic")
            << "cmbx_pokritie" << "nptp" << "truboprovod" << false << QStringLiteral("=Стекло") << true;
        QTest::newRow("R3x into the inner line")
            << "cmbx_ins_vnutrenniy_sloy_name" << "zptp" << "truboprovod" << true << QStringLiteral("=Corvana R3x")
            << false;
    }
    void typed_text_counts_when_editing_ends()
    {
        QFETCH(QString, box);
        QFETCH(QString, method);
        QFETCH(QString, object);
        QFETCH(bool, vruchnuyu);
        QFETCH(QString, vvod);
        QFETCH(bool, fokus);
        auto nastroit = [&](MainWindow &okno) { okno_so_spiskom(okno, vruchnuyu, object, method); };
        MainWindow w;
        w.show();
        nastroit(w);
        QComboBox *b = widget<QComboBox>(w, box);
        QVERIFY(own_enabled(b));
        const QStringList list = items(b);
        const QString in_use = b->currentText();
        QCOMPARE(in_use, list.at(b->currentIndex()));

        // The entry typed: the first one not in use; for a start, the first whose start that is no entry is
        // no other entry's start either, so that the completion, where the box has one, fills in that entry.
        // Every box that takes only its entries completes a typed start inline, case as written.
        QVERIFY(b->completer());
        QCOMPARE(b->completer()->completionMode(), QCompleter::InlineCompletion);
        QCOMPARE(b->completer()->caseSensitivity(), Qt::CaseSensitive);
        const bool dopolnyaet = b->completer() != nullptr;
        QString punkt, nachalo;
        for (const QString &p : list) {
            if (p == in_use)
                continue;
            if (vvod != QLatin1String("nachalo")) {
                punkt = p;
                break;
            }
            nachalo = svoe_nachalo(list, p);
            if (!nachalo.isEmpty()) {
                punkt = p;
                break;
            }
        }
        if (punkt.isEmpty())
            QSKIP("no entry but the one in use has a start of its own");
        const QString text = vvod.startsWith(QLatin1Char('=')) ? vvod.mid(1)
                             : vvod == QLatin1String("slovo")  ? punkt + QLatin1Char('x')
                             : vvod == QLatin1String("punkt")  ? punkt
                                                               : nachalo;
        // What ending the editing takes: the entry whole, or the completed start.
        bool beretsya = vvod == QLatin1String("punkt") || (vvod == QLatin1String("nachalo") && dopolnyaet);
        if (vvod.startsWith(QLatin1Char('='))) {
            // A text as it stands: the entry it is, or the first it starts where the completion fills one in.
            const auto p = std::find_if(list.begin(), list.end(), [&](const QString &q) {
                return q == text || (dopolnyaet && q.startsWith(text));
            });
            beretsya = p != list.end() && *p != in_use;
            if (beretsya)
                punkt = *p;
        }

        const QString computed_before = computed(w);
        const QString state_before = state(w);
        const int passes = A::passes(w);
        fokus_v_spisok(w, b);
        b->lineEdit()->selectAll();
        QTest::keyClick(b->lineEdit(), Qt::Key_Delete);
        for (int n = 1; n <= text.size(); ++n) {
            type_text(b, text.mid(n - 1, 1));
            const QString typed = text.left(n);
            QVERIFY2(b->currentText().startsWith(typed),
                     qPrintable(QStringLiteral("typed ") + typed + QStringLiteral(", shown ") + b->currentText()));
            if (!dopolnyaet)
                QCOMPARE(b->currentText(), typed);
            QVERIFY2(A::passes(w) == passes, qPrintable(typed));
            QVERIFY2(computed(w) == computed_before, qPrintable(typed));
        }

        if (fokus)
            widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setFocus();
        else
            QTest::keyClick(b, Qt::Key_Return);
        if (!beretsya) {
            QCOMPARE(b->currentText(), in_use);
            QCOMPARE(A::passes(w), passes);
            QCOMPARE(state(w), state_before);
            return;
        }
        // Taken once, as the pick of the entry is taken.
        MainWindow picked;
        picked.show();
        nastroit(picked);
        QComboBox *pb = widget<QComboBox>(picked, box);
        const int picked_passes = A::passes(picked);
        pick_entry(pb, punkt);
        QCOMPARE(b->currentText(), pb->currentText());
        QCOMPARE(b->currentIndex(), pb->currentIndex());
        QCOMPARE(A::passes(w) - passes, A::passes(picked) - picked_passes);
        QCOMPARE(state(w), state(picked));
        // A mode or cover pick runs a pass; a layer pick runs the layers' own.
        if (!box.startsWith(QLatin1String("cmbx_ins_")))
            QVERIFY(A::passes(w) > passes);
        else
            QCOMPARE(b->currentText(), punkt);
        // The focus leaving after Return takes nothing a second time.
        if (!fokus) {
            const int taken = A::passes(w);
            widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setFocus();
            QCOMPARE(A::passes(w), taken);
            QCOMPARE(state(w), state(picked));
        }
    }

    // The arrow keys take the entry they move to at once, also the very entry that stands typed in the box
    // and was not yet taken: the move changes no text there, yet it is a pick. (Opening the drop-down list
    // ends the editing, as any focus leaving the box does.)
    void pick_of_the_typed_entry_is_taken_at_once_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("vruchnuyu");   // three layers by hand (zptp, 57 mm pipe)
        QTest::newRow("mode") << "cmbx_rejim_raboti_nptp" << false;
        QTest::newRow("cover") << "cmbx_pokritie" << true;
        QTest::newRow("inner line") << "cmbx_ins_vnutrenniy_sloy_name" << true;
        QTest::newRow("middle size") << "cmbx_ins_sredniy_sloy_tiporazmer" << true;
    }
    void pick_of_the_typed_entry_is_taken_at_once()
    {
        QFETCH(QString, box);
        QFETCH(bool, vruchnuyu);
        auto nastroit = [&](MainWindow &okno) {
            okno_so_spiskom(okno, vruchnuyu, QStringLiteral("truboprovod"), QStringLiteral("nptp"));
        };
        MainWindow w;
        w.show();
        nastroit(w);
        QComboBox *b = widget<QComboBox>(w, box);
        const QStringList list = items(b);
        const int index = b->currentIndex();
        // The next entry, or the one before the last.
        const bool vniz = index + 1 < list.size();
        const int other = vniz ? index + 1 : index - 1;
        const QString before = state(w);
        const QString computed_before = computed(w);
        const int passes = A::passes(w);
        fokus_v_spisok(w, b);
        b->lineEdit()->selectAll();
        type_text(b, list.at(other));
        QCOMPARE(b->currentText(), list.at(other));
        QCOMPARE(b->currentIndex(), index);
        QCOMPARE(A::passes(w), passes);
        QCOMPARE(computed(w), computed_before);

        QTest::keyClick(b, vniz ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(b->currentIndex(), other);
        QVERIFY(b->hasFocus());   // the editing has not ended: the key alone took the entry

        MainWindow picked;
        picked.show();
        nastroit(picked);
        const int picked_passes = A::passes(picked);
        widget<QComboBox>(picked, box)->setCurrentIndex(other);
        QCOMPARE(A::passes(w) - passes, A::passes(picked) - picked_passes);
        QCOMPARE(state(w), state(picked));
        QVERIFY(state(w) != before);
    }

    // The material box acts on a pick at once and on a typed text when the editing ends, after the completion:
    // while typing, the size list, the size and the result stay. A material's name fills its list only where
    // the size box does not hold it already, so the size chosen from it stays; any other text is the material
    // text, the list stays, and the result follows it. Steps: "+t" types t after the text, "=t" types t over
    // it, "<" is Backspace, "R" Return, "F" the focus leaving and coming back, "C" a click into another box,
    // "D" the Down key; every key is typed alone.
    void material_typed_counts_when_editing_ends_data()
    {
        QTest::addColumn<QString>("material");   // picked first, with the size
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("in_use");     // the material in use afterwards
        QTest::addColumn<QString>("listed");     // the material whose list the size box holds
        QTest::addColumn<QString>("size_after");
        QTest::addColumn<QString>("same_as");    // a material whose pick computes the same; empty: as before
        const QString steel = QStringLiteral("Сталь"), inch = QStringLiteral("Медь (дюйм)");
        const QString copper = QStringLiteral("Медь (мм)"), plastic = QStringLiteral("Пластик");
        QTest::newRow("a typo taken back") << steel << "50 (57)" << QStringList{"+x", "<", "R"} << steel << steel
                                           << "50 (57)" << "";
        QTest::newRow("a typo taken back, focus leaves") << steel << "50 (57)" << QStringList{"+x", "<", "F"} << steel
                                                         << steel << "50 (57)" << "";
        QTest::newRow("another material's start, then the material")
            << steel << "50 (57)" << QStringList{"=Пл", "=Сталь", "R"} << steel << steel << "50 (57)" << "";
        QTest::newRow("a whole material with Return") << steel << "50 (57)" << QStringList{"=Медь (мм)", "R"} << copper
                                                      << copper << "6" << copper;
        QTest::newRow("a whole material, focus leaves") << steel << "50 (57)" << QStringList{"=Пластик", "F"}
                                                        << plastic << plastic << "14" << plastic;
        QTest::newRow("a start the completion fills in") << steel << "50 (57)" << QStringList{"=Пл", "F"} << plastic
                                                         << plastic << "14" << plastic;
        QTest::newRow("a text that names no material") << inch << "1/2 (12,7)" << QStringList{"+x", "R"}
                                                       << inch + QLatin1Char('x') << inch << "1/2 (12,7)" << "";
        QTest::newRow("a text that names no material, a click elsewhere")
            << inch << "1/2 (12,7)" << QStringList{"+x", "C"} << inch + QLatin1Char('x') << inch << "1/2 (12,7)" << "";
        QTest::newRow("two blanks inside a material's name")
            << inch << "1/2 (12,7)" << QStringList{"=Медь  (дюйм)", "R"} << QStringLiteral("Медь  (дюйм)") << inch
            << "1/2 (12,7)" << "";
        QTest::newRow("a text that names no material, then the material again")
            << inch << "1/2 (12,7)" << QStringList{"+x", "R", "<", "R"} << inch << inch << "1/2 (12,7)" << inch;
        QTest::newRow("steel typed wrong, then again") << steel << "50 (57)" << QStringList{"+x", "R", "<", "R"}
                                                       << steel << steel << "50 (57)" << "";
        QTest::newRow("the arrow key onto the material typed") << steel << "50 (57)" << QStringList{"=Медь (мм)", "D"}
                                                               << copper << copper << "6" << copper;
        QTest::newRow("the arrow key over a typo") << steel << "50 (57)" << QStringList{"+x", "D"} << copper
                                                   << copper << "6" << copper;
    }
    void material_typed_counts_when_editing_ends()
    {
        QFETCH(QString, material);
        QFETCH(QString, size);
        QFETCH(QStringList, steps);
        QFETCH(QString, in_use);
        QFETCH(QString, listed);
        QFETCH(QString, size_after);
        QFETCH(QString, same_as);
        auto nastroit = [&](MainWindow &okno, const QString &m, const QString &s) {
            pipe_nptp(okno);
            pick_entry(widget<QComboBox>(okno, "cmbx_material_d_n_st"), m);
            pick_entry(widget<QComboBox>(okno, "cmbx_d_n_st"), s);
        };
        MainWindow w;
        w.show();
        nastroit(w, material, size);
        QComboBox *box = widget<QComboBox>(w, "cmbx_material_d_n_st");
        QComboBox *sizes = widget<QComboBox>(w, "cmbx_d_n_st");
        const QString computed_before = computed(w);
        focus(w, box);

        for (const QString &step : steps) {
            const QStringList list = items(sizes);
            const QString chosen = sizes->currentText();
            const QString computed_now = computed(w);
            const int passes = A::passes(w);
            const QString material_now = A::material(w);
            if (step.startsWith(QLatin1Char('+')) || step.startsWith(QLatin1Char('='))
                || step == QLatin1String("<")) {
                if (step.startsWith(QLatin1Char('='))) {
                    box->lineEdit()->selectAll();
                    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
                } else if (step.startsWith(QLatin1Char('+'))) {
                    box->lineEdit()->end(false);
                }
                const QString keys = step == QLatin1String("<") ? QStringLiteral("\b") : step.mid(1);
                for (const QChar ch : keys) {
                    if (ch == QLatin1Char('\b'))
                        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
                    else
                        type_text(box, QString(ch));
                    QCOMPARE(items(sizes), list);
                    QCOMPARE(sizes->currentText(), chosen);
                    QCOMPARE(computed(w), computed_now);
                    QCOMPARE(A::passes(w), passes);
                    QCOMPARE(A::material(w), material_now);
                }
            } else if (step == QLatin1String("R")) {
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            } else if (step == QLatin1String("F")) {
                widget<QDoubleSpinBox>(w, "kt_zapasa_akses")->setFocus();
                focus(w, box);
            } else if (step == QLatin1String("C")) {
                QTest::mouseClick(widget<QDoubleSpinBox>(w, "kt_zapasa_akses"), Qt::LeftButton);
                QVERIFY(!box->hasFocus());
            } else if (step == QLatin1String("D")) {
                QTest::keyClick(box, Qt::Key_Down);
            }
        }

        QCOMPARE(A::material(w), in_use);
        QCOMPARE(box->currentText(), in_use);
        QCOMPARE(items(sizes), pipe_sizes_for_material(listed)->sizes);
        QCOMPARE(sizes->currentText(), size_after);
        QCOMPARE(widget<QLabel>(w, "lbl_d_n_st")->text(), pipe_sizes_for_material(listed)->caption);
        // The report names the material in use, whatever the box's current entry.
        const QStringList rows = report_rows(w).filter(QStringLiteral(", диаметр: "));
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.first().contains(QLatin1Char('=') + in_use + QStringLiteral(", диаметр: ")),
                 qPrintable(rows.first()));
        // The result shown is the one the material in use computes: a pass now changes nothing.
        const QString shown = computed(w);
        A::pass(w);
        QCOMPARE(computed(w), shown);
        if (same_as.isEmpty()) {
            if (in_use == material)
                QCOMPARE(shown, computed_before);
            else   // the inch size mapping no longer applies: 12.7 mm, not 12
                QVERIFY(shown != computed_before);
        } else {
            MainWindow picked;
            nastroit(picked, same_as, size_after);
            QCOMPARE(shown, computed(picked));
        }
    }

    // Opening the drop-down list ends the editing; a typed entry taken then is the one the open list
    // highlights, alone, and closing the list (Escape, or Return on the highlighted entry) leaves it in use. The
    // size box follows its text at every change; its open list highlights the size that stands typed.
    void open_list_highlights_the_entry_in_use_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("vruchnuyu");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<bool>("f4");        // the list opened with F4, else by a click on the arrow
        QTest::addColumn<bool>("vvod");      // closed with Return, else with Escape
        QTest::newRow("mode") << "cmbx_rejim_raboti_zptp" << false << QStringLiteral("На открытом воздухе в з")
                              << zimnee << false << false;
        QTest::newRow("cover") << "cmbx_pokritie" << true << QStringLiteral("Кр") << QStringLiteral("Краска") << false
                               << false;
        QTest::newRow("middle line") << "cmbx_ins_sredniy_sloy_name" << true << QStringLiteral("Corvana L1")
                                     << QStringLiteral("Corvana L1") << false << false;
        QTest::newRow("material") << "cmbx_material_d_n_st" << false << QStringLiteral("Пл")
                                  << QStringLiteral("Пластик") << false << false;
        QTest::newRow("mode, F4 and Return") << "cmbx_rejim_raboti_zptp" << false << zimnee << zimnee << true << true;
        QTest::newRow("pipe size") << "cmbx_d_n_st" << false << QStringLiteral("40 (48,3)")
                                   << QStringLiteral("40 (48,3)") << false << false;
        QTest::newRow("pipe size, F4 and Return") << "cmbx_d_n_st" << false << QStringLiteral("40 (48,3)")
                                                  << QStringLiteral("40 (48,3)") << true << true;
    }
    void open_list_highlights_the_entry_in_use()
    {
        QFETCH(QString, box);
        QFETCH(bool, vruchnuyu);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(bool, f4);
        QFETCH(bool, vvod);
        MainWindow w;
        w.show();
        okno_so_spiskom(w, vruchnuyu, QStringLiteral("truboprovod"), QStringLiteral("zptp"));
        QComboBox *b = widget<QComboBox>(w, box);
        if (vruchnuyu && box == QLatin1String("cmbx_ins_sredniy_sloy_name"))
            pick_entry(b, items(b).constLast());
        const int before = b->currentIndex();
        QVERIFY(b->itemText(before) != taken);
        type_over(w, b, typed);
        QCOMPARE(b->currentIndex(), before);

        if (f4)
            QTest::keyClick(b, Qt::Key_F4);
        else   // the arrow at the right end of the box
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(b->width() - 6, b->height() / 2));
        QVERIFY(b->view()->isVisible());
        QCOMPARE(b->currentText(), taken);
        QCOMPARE(b->view()->currentIndex().row(), b->currentIndex());
        QCOMPARE(b->view()->selectionModel()->selectedRows(b->modelColumn()),
                 QModelIndexList{b->view()->currentIndex()});
        QTest::keyClick(b->view(), vvod ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!b->view()->isVisible());
        QCOMPARE(b->currentText(), taken);

        MainWindow picked;
        picked.show();
        okno_so_spiskom(picked, vruchnuyu, QStringLiteral("truboprovod"), QStringLiteral("zptp"));
        if (vruchnuyu && box == QLatin1String("cmbx_ins_sredniy_sloy_name"))
            pick_entry(widget<QComboBox>(picked, box), items(widget<QComboBox>(picked, box)).constLast());
        pick_entry(widget<QComboBox>(picked, box), taken);
        QCOMPARE(state(w), state(picked));
    }

    // The cover in use decides the cladding, not a text standing typed in the cover box while a pass runs:
    // typed paint over the recommended cover, a pass, then a word that gives way.
    void cladding_follows_the_cover_in_use()
    {
        const QString rekomenduetsa = QStringLiteral("Рекомендуется защитное покрытие");
        auto nastroit = [&](MainWindow &okno) {
            pipe_nptp(okno);
            click_button(widget<QAbstractButton>(okno, "chb_ins_vnutrenniy_sloy"));   // by hand
            pick_entry(widget<QComboBox>(okno, "cmbx_pokritie"), rekomenduetsa);
        };
        MainWindow w;
        w.show();
        nastroit(w);
        QComboBox *cover = widget<QComboBox>(w, "cmbx_pokritie");
        QCOMPARE(A::pokritie(w), QStringLiteral("rekomenduetsa_zashitnoe_pokritie"));
        const QString before = state(w);
        QVERIFY(widget<QLineEdit>(w, "rashod_pokritija")->text().endsWith(QStringLiteral(" м2")));

        type_over(w, cover, QStringLiteral("Краска"));
        A::pass(w);
        QCOMPARE(A::pokritie(w), QStringLiteral("rekomenduetsa_zashitnoe_pokritie"));
        cover->lineEdit()->selectAll();
        type_text(cover, QStringLiteral("xyz"));
        QTest::keyClick(cover->lineEdit(), Qt::Key_Return);
        QCOMPARE(cover->currentText(), rekomenduetsa);
        QVERIFY(widget<QLineEdit>(w, "rashod_pokritija")->text().endsWith(QStringLiteral(" м2")));
        QCOMPARE(state(w), before);
        MainWindow picked;
        picked.show();
        nastroit(picked);
        QCOMPARE(state(w), state(picked));
    }

    // A tile takes no focus, yet a click on it ends the editing of the focused box first, as a click on any
    // input does: a typed entry is taken (or gives way) before the wizard switches, and the result equals
    // that of a pick followed by the same click.
    void tile_click_ends_the_editing_data()
    {
        QTest::addColumn<QStringList>("setup");   // object, placement, method, then "hand" for layers by hand,
                                                  // "material=..." and "size=..." for the pipe
        QTest::addColumn<QStringList>("setup2");  // a second wizard choice made before typing (empty: none)
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("entry");          // the typed text is an entry; else it gives way
        QTest::addColumn<QString>("tile");
        QTest::newRow("inner size, then a method")
            << QStringList{"truboprovod", "v_pomeshenii", "ztnp", "hand"} << QStringList{}
            << "cmbx_ins_vnutrenniy_sloy_tiporazmer" << QStringLiteral("6x15 (С-15)") << true
            << "rw_tip_rascheta_pkvvp";
        QTest::newRow("inner line of a tank, then the pipe")
            << QStringList{"truboprovod", "na_ulice", "zvpdvtz", "hand", "material=Медь (мм)", "size=80"}
            << QStringList{"rezervuar", "v_pomeshenii", "nptp"} << "cmbx_ins_vnutrenniy_sloy_name"
            << QStringLiteral("Corvana L1/SA") << true << "rw_tip_objecta_truboprovod";
        QTest::newRow("mode, then a method") << QStringList{"truboprovod", "na_ulice", "nptp"} << QStringList{}
                                             << "cmbx_rejim_raboti_nptp" << zimnee << true << "rw_tip_rascheta_zptp";
        QTest::newRow("material, then a placement") << QStringList{"truboprovod", "na_ulice", "nptp"}
                                                    << QStringList{} << "cmbx_material_d_n_st"
                                                    << QStringLiteral("Пластик") << true
                                                    << "rw_razmeshenie_objecta_v_pomeshenii";
        QTest::newRow("no entry, then a method") << QStringList{"truboprovod", "na_ulice", "nptp"} << QStringList{}
                                                 << "cmbx_rejim_raboti_nptp" << QStringLiteral("xyz") << false
                                                 << "rw_tip_rascheta_zptp";
        // The tile in use switches nothing, yet its click ends the editing all the same.
        QTest::newRow("inner line, then the method in use")
            << QStringList{"truboprovod", "na_ulice", "zvpdvtz", "hand"} << QStringList{}
            << "cmbx_ins_vnutrenniy_sloy_name" << QStringLiteral("Corvana R3") << true << "rw_tip_rascheta_zvpdvtz";
        QTest::newRow("material, then the object in use") << QStringList{"truboprovod", "na_ulice", "nptp"}
                                                          << QStringList{} << "cmbx_material_d_n_st"
                                                          << QStringLiteral("Медь (мм)") << true
                                                          << "rw_tip_objecta_truboprovod";
        QTest::newRow("inner size, then the placement in use")
            << QStringList{"truboprovod", "v_pomeshenii", "ztnp", "hand"} << QStringList{}
            << "cmbx_ins_vnutrenniy_sloy_tiporazmer" << QStringLiteral("6x15 (С-15)") << true
            << "rw_razmeshenie_objecta_v_pomeshenii";
        QTest::newRow("no entry, then the method in use") << QStringList{"truboprovod", "na_ulice", "nptp"}
                                                          << QStringList{} << "cmbx_rejim_raboti_nptp"
                                                          << QStringLiteral("xyz") << false << "rw_tip_rascheta_nptp";
    }
    void tile_click_ends_the_editing()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, setup2);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, entry);
        QFETCH(QString, tile);
        auto nastroit = [&](MainWindow &okno) {
            nastroit_okno(okno, setup);
            if (!setup2.isEmpty())
                choose(okno, setup2.at(0), setup2.at(1), setup2.at(2));
        };
        MainWindow w;
        w.show();
        nastroit(w);
        QComboBox *b = widget<QComboBox>(w, box);
        QVERIFY(own_enabled(b));
        const QString in_use = b->currentText();
        QVERIFY(in_use != typed);
        type_over(w, b, typed);
        QCOMPARE(b->currentText(), typed);

        MainWindow picked;
        picked.show();
        nastroit(picked);
        if (entry)
            pick_entry(widget<QComboBox>(picked, box), typed);

        click_tile(w, tile);
        click_tile(picked, tile);
        QVERIFY(!b->hasFocus());
        QCOMPARE(b->currentText(), entry ? widget<QComboBox>(picked, box)->currentText() : in_use);
        QCOMPARE(shown_layers(w), shown_layers(picked));
        QCOMPARE(state(w), state(picked));
    }

    // A typed text counts without the blanks around it wherever it is taken when the editing ends: the box
    // shows it trimmed, Return adds no look-alike of an entry to the list, and the figures and the report are
    // those of a pick of the entry; blanks alone count as an empty text typed.
    void typed_text_counts_without_the_blanks_around_it_data()
    {
        QTest::addColumn<QStringList>("setup");   // as nastroit_okno takes it
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("end");         // "R" Return, "F" the focus moving on
        const QString nbsp(QChar(0x00A0));
        const QStringList steel{"truboprovod", "na_ulice", "nptp", "material=Сталь", "size=50 (57)"};
        const QStringList inch{"truboprovod", "na_ulice", "nptp", "material=Медь (дюйм)", "size=1 (25,4)"};
        const QStringList hand{"truboprovod", "na_ulice", "nptp", "hand"};
        QTest::newRow("steel, a blank after, Return") << steel << "cmbx_material_d_n_st" << "Сталь " << "R";
        QTest::newRow("steel, a blank before, focus") << steel << "cmbx_material_d_n_st" << " Сталь" << "F";
        QTest::newRow("copper, no-break spaces, Return")
            << steel << "cmbx_material_d_n_st" << nbsp + QStringLiteral("Медь (мм)") + nbsp << "R";
        QTest::newRow("plastic, blanks, focus") << steel << "cmbx_material_d_n_st" << "  Пластик " << "F";
        QTest::newRow("material, blanks alone, Return") << steel << "cmbx_material_d_n_st" << "   " << "R";
        QTest::newRow("inch size mapped, a blank after, Return") << inch << "cmbx_d_n_st" << "1/2 (12,7) " << "R";
        QTest::newRow("steel size, blanks, focus") << steel << "cmbx_d_n_st" << " 80 (88,9) " << "F";
        QTest::newRow("winter mode, blanks, Return") << steel << "cmbx_rejim_raboti_nptp"
                                                     << QLatin1Char(' ') + zimnee + nbsp << "R";
        QTest::newRow("mode, blanks alone, focus") << steel << "cmbx_rejim_raboti_nptp" << "  " << "F";
        QTest::newRow("paint cover, a blank after, focus") << hand << "cmbx_pokritie" << "Краска " << "F";
        QTest::newRow("inner line, a blank before, Return") << hand << "cmbx_ins_vnutrenniy_sloy_name"
                                                            << " Corvana R4" << "R";
    }
    void typed_text_counts_without_the_blanks_around_it()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, end);
        QComboBox *sizes = nullptr;
        auto pokazano = [&](MainWindow &okno) {
            QComboBox *b = widget<QComboBox>(okno, box);
            sizes = widget<QComboBox>(okno, "cmbx_d_n_st");
            return QStringList{b->currentText(), items(b).join(QLatin1Char(';')), A::material(okno),
                               sizes->currentText(), items(sizes).join(QLatin1Char(';')), computed(okno)};
        };
        MainWindow w;
        w.show();
        nastroit_okno(w, setup);
        QComboBox *b = widget<QComboBox>(w, box);
        const QStringList list = items(b);
        type_over(w, b, typed);
        zakonchit_vvod(w, b, end);
        const QString trimmed = typed.trimmed();
        const bool entry = list.contains(trimmed);
        QVERIFY(entry || trimmed.isEmpty());
        if (entry) {
            QCOMPARE(b->currentText(), trimmed);
            QCOMPARE(items(b), list);
        }
        // A fresh pass changes nothing: the result shown is that of the text taken.
        const QString shown = computed(w);
        A::pass(w);
        QCOMPARE(computed(w), shown);

        MainWindow picked;
        picked.show();
        nastroit_okno(picked, setup);
        if (entry) {
            pick_entry(widget<QComboBox>(picked, box), trimmed);
        } else {
            type_over(picked, widget<QComboBox>(picked, box), QString());
            zakonchit_vvod(picked, widget<QComboBox>(picked, box), end);
        }
        QCOMPARE(pokazano(w), pokazano(picked));
        QCOMPARE(report_rows(w), report_rows(picked));
    }

    // A text dropped onto a box counts as typed there with the editing ended at the drop: the material box
    // takes any text, a list box an entry alone (else the entry in use comes back), and the blanks around it
    // go. The line edit puts the text where it falls: before the text there, or into a box emptied by typing.
    void dropped_text_counts_as_typed_and_ended_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("emptied");   // the box's text typed away first, the box keeping the focus
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("shown");  // what the box shows after the drop
        QTest::newRow("material, a word before another input's focus")
            << "cmbx_material_d_n_st" << false << "Пластик " << "Пластик Сталь";
        QTest::newRow("material, blanks around, into the emptied box")
            << "cmbx_material_d_n_st" << true << "\tМедь (мм)\n" << "Медь (мм)";
        QTest::newRow("mode, a word before: no entry") << "cmbx_rejim_raboti_nptp" << false << "зимнее " << letnee;
        QTest::newRow("mode, an entry into the emptied box")
            << "cmbx_rejim_raboti_nptp" << true << QLatin1Char(' ') + zimnee << zimnee;
        QTest::newRow("cover, an entry into the emptied box")
            << "cmbx_pokritie" << true << "Краска " << "Краска";
        QTest::newRow("inner line, a word before: no entry")
            << "cmbx_ins_vnutrenniy_sloy_name" << false << "Corvana " << "Corvana R1";
    }
    void dropped_text_counts_as_typed_and_ended()
    {
        QFETCH(QString, box);
        QFETCH(bool, emptied);
        QFETCH(QString, dropped);
        QFETCH(QString, shown);
        const QStringList setup{"truboprovod", "na_ulice", "nptp", "hand", "material=Сталь", "size=50 (57)"};
        MainWindow w;
        w.show();
        nastroit_okno(w, setup);
        QComboBox *b = widget<QComboBox>(w, box);
        const QString before = state(w);
        const QStringList list = items(b);
        QWidget *fokus = widget<QDoubleSpinBox>(w, "kt_zapasa_akses");
        if (emptied) {
            type_over(w, b, QString());
            fokus = b;
        } else {
            focus(w, fokus);
        }

        // A drag that enters the box's text at its left end and is dropped there.
        QVERIFY(drop_text(b->lineEdit(), dropped));
        QCOMPARE(b->currentText(), shown);
        // A dropped entry is the box's current one, as after Return.
        if (list.contains(shown))
            QCOMPARE(b->currentIndex(), list.indexOf(shown));
        QCOMPARE(QApplication::focusWidget(), fokus);
        QCOMPARE(items(b), list);
        const QString after = state(w);
        A::pass(w);
        QCOMPARE(state(w), after);

        MainWindow same;
        same.show();
        nastroit_okno(same, setup);
        QComboBox *b2 = widget<QComboBox>(same, box);
        if (list.contains(shown)) {
            pick_entry(b2, shown);
        } else if (box == QLatin1String("cmbx_material_d_n_st")) {
            type_over(same, b2, shown);
            zakonchit_vvod(same, b2, QStringLiteral("F"));
        } else {
            QCOMPARE(after, before);
        }
        QCOMPARE(A::material(w), A::material(same));
        QCOMPARE(after, state(same));

        // The box completes a typed start inline after the drop as before it, with no list opening. (The
        // layer lines differ in their last letter alone: no start of theirs is completed.)
        QVERIFY(b->completer());
        if (box.startsWith(QLatin1String("cmbx_ins_")))
            return;
        QString punkt, nachalo;
        for (const QString &p : list) {
            nachalo = svoe_nachalo(list, p);
            if (!nachalo.isEmpty()) {
                punkt = p;
                break;
            }
        }
        QVERIFY2(!nachalo.isEmpty(), qPrintable(list.join(QLatin1Char('|'))));
        fokus_v_spisok(w, b);
        b->lineEdit()->selectAll();
        QTest::keyClick(b->lineEdit(), Qt::Key_Delete);
        type_text(b, nachalo);
        QCOMPARE(b->currentText(), punkt);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A click into another box ends the material box's editing; the refill that follows rebuilds the layer
    // boxes while the focus moves into one of them. The focus must end in the box clicked, so that what is
    // typed next goes there, as after a pick of the same material.
    void click_that_ends_the_editing_keeps_the_focus_there_data()
    {
        QTest::addColumn<QString>("method");      // of a pipe outdoors, layers by hand
        QTest::addColumn<double>("q");            // zptp's heat flux, for three layers
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("clicked");
        const QString plastic = QStringLiteral("Пластик"), copper = QStringLiteral("Медь (мм)");
        QTest::newRow("zvpdvtz, plastic, outer size") << "zvpdvtz" << 0.0 << plastic
                                                      << "cmbx_ins_narujniy_sloy_tiporazmer";
        QTest::newRow("zvpdvtz, copper, outer line") << "zvpdvtz" << 0.0 << copper << "cmbx_ins_narujniy_sloy_name";
        QTest::newRow("zptp, plastic, middle line") << "zptp" << 10.0 << plastic << "cmbx_ins_sredniy_sloy_name";
        QTest::newRow("zptp, plastic, middle size") << "zptp" << 10.0 << plastic
                                                    << "cmbx_ins_sredniy_sloy_tiporazmer";
    }
    void click_that_ends_the_editing_keeps_the_focus_there()
    {
        QFETCH(QString, method);
        QFETCH(double, q);
        QFETCH(QString, material);
        QFETCH(QString, clicked);
        auto nastroit = [&](MainWindow &okno) {
            choose(okno, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), method);
            if (q > 0)
                widget<QDoubleSpinBox>(okno, "q_zptp")->setValue(q);
            click_button(widget<QAbstractButton>(okno, "chb_ins_vnutrenniy_sloy"));   // by hand
            QApplication::setActiveWindow(&okno);
            QVERIFY(QTest::qWaitForWindowActive(&okno));
        };
        // A click into the box, then "20" typed wherever the focus is.
        auto shchelknut_i_napechatat = [&](MainWindow &okno) {
            QComboBox *b = widget<QComboBox>(okno, clicked);
            QVERIFY(b->isEnabled());
            QTest::mouseClick(b->lineEdit(), Qt::LeftButton);
            QWidget *fokus = QApplication::focusWidget();
            QVERIFY(fokus);
            type_text(fokus, QStringLiteral("20"));
        };
        // What the window shows once "20" is typed; read before the other window takes the focus, which ends
        // the editing of this one.
        auto itog = [&](MainWindow &okno) {
            return QStringList{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                               widget<QComboBox>(okno, clicked)->currentText(),
                               widget<QDoubleSpinBox>(okno, "kt_zapasa_ti_pokr")->text(), state(okno)};
        };
        MainWindow w;
        w.show();
        nastroit(w);
        type_over(w, widget<QComboBox>(w, "cmbx_material_d_n_st"), material);
        QVERIFY(A::material(w) != material);
        shchelknut_i_napechatat(w);
        QCOMPARE(A::material(w), material);
        const QStringList typed = itog(w);
        QCOMPARE(typed.at(0), clicked);

        MainWindow picked;
        picked.show();
        nastroit(picked);
        pick_entry(widget<QComboBox>(picked, "cmbx_material_d_n_st"), material);
        shchelknut_i_napechatat(picked);
        QCOMPARE(typed, itog(picked));
    }

    // A material dropped whole into the emptied material box is the box's current entry, as one typed and
    // ended with Return is: the arrow key then moves on from it, to the material next to it in the list.
    void material_dropped_whole_is_the_entry_data()
    {
        QTest::addColumn<bool>("dropped");   // else typed and ended with Return
        QTest::addColumn<QString>("material");
        QTest::addColumn<bool>("down");      // the Down key after it; else Up
        QTest::addColumn<QString>("then");   // the material in use after the key
        const QString inch = QStringLiteral("Медь (дюйм)"), copper = QStringLiteral("Медь (мм)");
        QTest::newRow("inch dropped, Down") << true << inch << true << QStringLiteral("Пластик");
        QTest::newRow("inch typed, Return, Down") << false << inch << true << QStringLiteral("Пластик");
        QTest::newRow("copper dropped, Up") << true << copper << false << QStringLiteral("Сталь");
        QTest::newRow("copper typed, Return, Up") << false << copper << false << QStringLiteral("Сталь");
        QTest::newRow("inch dropped with blanks, Up") << true << QStringLiteral(" Медь (дюйм)\n") << false << copper;
    }
    void material_dropped_whole_is_the_entry()
    {
        QFETCH(bool, dropped);
        QFETCH(QString, material);
        QFETCH(bool, down);
        QFETCH(QString, then);
        MainWindow w;
        w.show();
        pipe_nptp(w);
        QComboBox *b = widget<QComboBox>(w, "cmbx_material_d_n_st");
        QCOMPARE(A::material(w), QStringLiteral("Сталь"));
        fokus_shchelchkom(w, b);
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Backspace);
        QCOMPARE(b->currentText(), QString());
        if (dropped) {
            QVERIFY(drop_text(b->lineEdit(), material));
        } else {
            type_text(b, material);
            press_return(b);
        }
        QCOMPARE(A::material(w), material.trimmed());
        QCOMPARE(b->currentIndex(), items(b).indexOf(material.trimmed()));
        QTest::keyClick(b, down ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(A::material(w), then);
        QCOMPARE(b->currentText(), then);

        MainWindow picked;
        picked.show();
        pipe_nptp(picked);
        pick_entry(widget<QComboBox>(picked, "cmbx_material_d_n_st"), then);
        QCOMPARE(widget<QComboBox>(w, "cmbx_d_n_st")->currentText(),
                 widget<QComboBox>(picked, "cmbx_d_n_st")->currentText());
        QCOMPARE(items(widget<QComboBox>(w, "cmbx_d_n_st")), items(widget<QComboBox>(picked, "cmbx_d_n_st")));
        QCOMPARE(state(w), state(picked));
    }

    // The tile in use answers a left click alone: a right or middle click on it, or a left press on it released
    // off it, leaves the text typed into the focused box standing, taken by nothing. The mouse goes through the
    // window as the window system sends it, so that a release off the tile reaches the tile as a real one does.
    void tile_in_use_answers_a_left_click_only_data()
    {
        QTest::addColumn<int>("button");   // a Qt::MouseButton clicked on the tile; the left one is pressed on
                                           // the tile and released off it
        QTest::addColumn<QString>("tile");
        QTest::newRow("right click, the method in use") << int(Qt::RightButton) << "rw_tip_rascheta_nptp";
        QTest::newRow("right click, the object in use") << int(Qt::RightButton) << "rw_tip_objecta_truboprovod";
        QTest::newRow("middle click, the placement in use")
            << int(Qt::MiddleButton) << "rw_razmeshenie_objecta_na_ulice";
        QTest::newRow("released off, the method in use") << int(Qt::LeftButton) << "rw_tip_rascheta_nptp";
        QTest::newRow("released off, the placement in use")
            << int(Qt::LeftButton) << "rw_razmeshenie_objecta_na_ulice";
    }
    void tile_in_use_answers_a_left_click_only()
    {
        QFETCH(int, button);
        QFETCH(QString, tile);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        pipe_nptp(w);
        QComboBox *b = widget<QComboBox>(w, "cmbx_material_d_n_st");
        const QString steel = QStringLiteral("Сталь"), plastic = QStringLiteral("Пластик");
        QCOMPARE(A::material(w), steel);
        const QString before = state(w);
        type_over(w, b, plastic);
        const int passes = A::passes(w);
        MyRadWidget *t = widget<MyRadWidget>(w, tile);
        QVERIFY(t->getActive());
        QWindow *okno = w.windowHandle();
        const QPoint na = t->mapTo(&w, t->rect().center());
        // Off the tile: the location caption, which lies beside the tiles.
        QLabel *ryadom = widget<QLabel>(w, "label_27");
        const QPoint mimo = ryadom->mapTo(&w, ryadom->rect().center());
        QVERIFY(!QRect(t->mapTo(&w, QPoint(0, 0)), t->size()).contains(mimo));
        if (button != Qt::LeftButton) {
            QTest::mouseClick(okno, Qt::MouseButton(button), Qt::NoModifier, na);
        } else {
            QTest::mousePress(okno, Qt::LeftButton, Qt::NoModifier, na);
            QTest::mouseMove(okno, mimo);
            QTest::mouseRelease(okno, Qt::LeftButton, Qt::NoModifier, mimo);
        }
        QVERIFY(b->hasFocus());
        QCOMPARE(b->currentText(), plastic);
        QCOMPARE(A::material(w), steel);
        QCOMPARE(A::passes(w), passes);
        QCOMPARE(state(w), before);
        QVERIFY(t->getActive());

        // The left click on it ends the editing: the material typed is taken.
        QTest::mouseClick(okno, Qt::LeftButton, Qt::NoModifier, na, 1000);
        QVERIFY(!b->hasFocus());
        QCOMPARE(A::material(w), plastic);
        QVERIFY(t->getActive());
    }

    // A drop moves no focus, yet the pass it starts may rebuild the box being typed into. The focus stays in
    // that box, so that the next key goes there, after its text; where the pass leaves the box disabled, in no
    // input at all. Either way the next key changes no reserve factor and no figure, and the drop computes what
    // it computes with nothing typed anywhere. The same holds for a drop from another program while this
    // window is not the active one, for the first key once it is active again.
    void drop_leaves_the_focus_in_the_box_typed_into_data()
    {
        QTest::addColumn<bool>("plastic");     // plastic "14" with three lines by hand; else steel "50 (57)"
        QTest::addColumn<QString>("material"); // typed into the material box first, ended by the click into
                                               // the box typed into (empty: none)
        QTest::addColumn<QString>("typed_into");
        QTest::addColumn<QString>("onto");     // the box dropped onto
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<bool>("at_end");      // dropped after its text; else before it
        QTest::addColumn<bool>("inactive");    // another window is the active one at the drop
        QTest::addColumn<bool>("stays");       // the box is enabled after the drop
        const QString size = QStringLiteral("cmbx_d_n_st"), material = QStringLiteral("cmbx_material_d_n_st");
        QTest::newRow("plastic, middle size, a size before 14")
            << true << "" << "cmbx_ins_sredniy_sloy_tiporazmer" << size << "900 (920)" << false << false << true;
        QTest::newRow("plastic, middle line, a size after 14")
            << true << "" << "cmbx_ins_sredniy_sloy_name" << size << "900 (920)" << true << false << true;
        // "50 (57)-" is no size: the layers above the inner one go, and their boxes with them.
        QTest::newRow("steel, middle size, no size left")
            << false << "" << "cmbx_ins_sredniy_sloy_tiporazmer" << size << "-" << true << false << false;
        QTest::newRow("steel, outer line, no size left")
            << false << "" << "cmbx_ins_narujniy_sloy_name" << size << "-" << true << false << false;
        QTest::newRow("steel, middle size, no size left, window inactive")
            << false << "" << "cmbx_ins_sredniy_sloy_tiporazmer" << size << "-" << true << true << false;
        // "Пласт" is no material with sizes: the drop makes it plastic, and the passes empty the layer boxes
        // and fill them again.
        QTest::newRow("steel, middle size, the material completed by the drop")
            << false << "Пласт" << "cmbx_ins_sredniy_sloy_tiporazmer" << material << "ик" << true << false << true;
    }
    void drop_leaves_the_focus_in_the_box_typed_into()
    {
        QFETCH(bool, plastic);
        QFETCH(QString, material);
        QFETCH(QString, typed_into);
        QFETCH(QString, onto);
        QFETCH(QString, dropped);
        QFETCH(bool, at_end);
        QFETCH(bool, inactive);
        QFETCH(bool, stays);
        auto nastroit = [&](MainWindow &okno) {
            choose(okno, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
            click_button(widget<QAbstractButton>(okno, "chb_ins_vnutrenniy_sloy"));   // by hand
            widget<QDoubleSpinBox>(okno, "t_v_zptp")->setValue(92);
            if (plastic) {
                pick_entry(widget<QComboBox>(okno, "cmbx_material_d_n_st"), QStringLiteral("Пластик"));
                pick_entry(widget<QComboBox>(okno, "cmbx_d_n_st"), QStringLiteral("14"));
                pick_entry(layer_box(okno, 0), QStringLiteral("Corvana R2"));
                pick_entry(layer_box(okno, 1), QStringLiteral("13x15 (J-15)"));
                pick_entry(layer_box(okno, 2), QStringLiteral("Corvana L4 SA"));
            } else {
                widget<QDoubleSpinBox>(okno, "q_zptp")->setValue(10);
                pick_entry(widget<QComboBox>(okno, "cmbx_d_n_st"), QStringLiteral("50 (57)"));
            }
        };
        // The material typed as it stands: the rest of an entry that the completion fills in goes again.
        auto napechatat_material = [&](MainWindow &okno) {
            QComboBox *m = widget<QComboBox>(okno, "cmbx_material_d_n_st");
            type_over(okno, m, material);
            if (m->currentText() != material)
                QTest::keyClick(m->lineEdit(), Qt::Key_Delete);
            QCOMPARE(m->currentText(), material);
        };
        auto brosit = [&](MainWindow &okno) {
            QLineEdit *kuda = widget<QComboBox>(okno, onto)->lineEdit();
            return drop_text(kuda, dropped, QPoint(at_end ? kuda->width() - 4 : 0, kuda->height() / 2));
        };
        // The two reserve factors, which follow the layer boxes in the focus chain.
        auto zapasy = [](MainWindow &okno) {
            return QStringList{widget<QDoubleSpinBox>(okno, "kt_zapasa_ti_pokr")->text(),
                               widget<QDoubleSpinBox>(okno, "kt_zapasa_akses")->text()};
        };
        MainWindow w;
        w.show();
        nastroit(w);
        if (!material.isEmpty())
            napechatat_material(w);
        QComboBox *b = widget<QComboBox>(w, typed_into);
        QVERIFY(b->isEnabled());
        fokus_shchelchkom(w, b);
        b->lineEdit()->selectAll();
        type_text(b, QStringLiteral("25 "));
        const QStringList zapasy_do = zapasy(w);
        QWidget drugoe;
        if (inactive) {
            drugoe.show();
            drugoe.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&drugoe));
            QCOMPARE(w.focusWidget(), b);
        }
        QVERIFY(brosit(w));
        QCOMPARE(b->isEnabled(), stays);
        QCOMPARE(w.focusWidget(), stays ? b : nullptr);
        if (inactive) {
            // A window active again with no input of its own to focus gives the focus to its first one, the
            // location field, where a key changes no figure.
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QCOMPARE(QApplication::focusWidget(),
                     stays ? b : widget<QWidget>(w, QStringLiteral("lned_mestopolojenie_obekta")));
        } else {
            QCOMPARE(QApplication::focusWidget(), stays ? b : nullptr);
        }

        // The next key, wherever the focus is: in the box, after its text.
        const QString after = computed(w);
        const QString tekst = b->currentText();
        type_text(QApplication::focusWidget() ? QApplication::focusWidget() : &w, QStringLiteral("7"));
        QCOMPARE(zapasy(w), zapasy_do);
        QCOMPARE(computed(w), after);
        if (stays)
            QCOMPARE(b->currentText(), tekst + QLatin1Char('7'));

        MainWindow same;
        same.show();
        nastroit(same);
        if (!material.isEmpty()) {
            napechatat_material(same);
            press_return(widget<QComboBox>(same, "cmbx_material_d_n_st"));
        }
        QVERIFY(brosit(same));
        QCOMPARE(after, computed(same));
    }

    // Taking down a shown window while a list box holds another entry typed whole: hiding the window ends
    // the editing, which must reach nothing of the window any more.
    void closing_with_a_typed_entry_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("mode") << "cmbx_rejim_raboti_nptp" << zimnee;
        QTest::newRow("cover") << "cmbx_pokritie" << QStringLiteral("Краска");
        QTest::newRow("inner line") << "cmbx_ins_vnutrenniy_sloy_name" << QStringLiteral("Corvana R4");
        QTest::newRow("material") << "cmbx_material_d_n_st" << QStringLiteral("Пластик");
    }
    void closing_with_a_typed_entry()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        auto *w = new MainWindow;
        w->show();
        okno_so_spiskom(*w, box.startsWith(QLatin1String("cmbx_ins_")), QStringLiteral("truboprovod"),
                        QStringLiteral("nptp"));
        QComboBox *b = widget<QComboBox>(*w, box);
        QVERIFY(b->findText(typed) >= 0);
        QVERIFY(b->currentText() != typed);
        type_over(*w, b, typed);
        QCOMPARE(b->currentText(), typed);
        delete w;
        settle();
    }
};

QTEST_MAIN(tst_list_boxes)
#include "tst_list_boxes.moc"
