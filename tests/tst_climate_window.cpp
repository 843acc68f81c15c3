#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringListModel>

#include <cmath>

#include "app/window/mainwindow.h"
#include "app/window/report_messages.h"
#include "climate_expected.h"
#include "document/word_automation.h"
#include "report_docx_reader.h"
#include "window_test_support.h"
#include "shell/climate_table.h"

#include <QClipboard>
#include <QTemporaryDir>

struct MainWindowAccess
{
    static QVector<double> climate(const MainWindow &w)
    {
        return {w.sp_131_13330_2012_klimatologiya_table31_5, w.sp_131_13330_2012_klimatologiya_table31_12,
                w.sp_131_13330_2012_klimatologiya_table41_5, w.sp_131_13330_2012_klimatologiya_table51_14};
    }
    static QString mestopolojenie(const MainWindow &w) { return w.mestopolojenie_obekta; }
    static QCompleter *completer(const MainWindow &w) { return w.completer; }
    static QStringList country_list(MainWindow &w) { return w.get_country_list(); }
    static void lookup(MainWindow &w, const QString &text) { w.get_temperatures_from_selected_row(text); }
    // Every pass reads the cover type into `pokritie`; a sentinel there shows whether a pass ran.
    static void set_pokritie(MainWindow &w, const QString &code) { w.pokritie = code; }
    static QString pokritie(const MainWindow &w) { return w.pokritie; }
};

namespace {

QStringList completions(QCompleter *completer)
{
    QStringList shown;
    QAbstractItemModel *model = completer->completionModel();
    for (int i = 0; i < model->rowCount(); ++i)
        shown.append(model->index(i, 0).data().toString());
    return shown;
}

// Types text key by key as a user does (QTest::keyClicks knows only ASCII keys).
void type_into(QLineEdit *field, const QString &text)
{
    field->clear();
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(field, &press);
        QCoreApplication::sendEvent(field, &release);
    }
}

// Enter as a user presses it: while the popup is open the key goes to the popup, which hands it on.
void press_enter(QLineEdit *field, QCompleter *completer)
{
    if (completer->popup()->isVisible())
        QTest::keyClick(completer->popup(), Qt::Key_Return);
    else
        QTest::keyClick(field, Qt::Key_Return);
}

// Picks the settlement from the completer's list, typing its name and taking its row with the keyboard.
void pick_settlement(QLineEdit *field, QCompleter *completer, const QString &name)
{
    QTest::mouseClick(field, Qt::LeftButton);
    type_into(field, name);
    QVERIFY(completer->popup()->isVisible());
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(field->text(), name);
    // The offscreen platform makes a popup it has shown the active window once the event loop runs, which a
    // real window system does not: the field's window is made active again, as it is on a desktop.
    window_test::settle();
    field->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(field->window()));
}

} // namespace

class tst_climate_window : public QObject
{
    Q_OBJECT

    QTemporaryDir papka;

    // The report's input and results tables as "name=value" rows.
    QStringList report_rows(MainWindow &w) { return docx_test::report_rows(window_test::press_report(w, papka.path())); }

private slots:
    void initTestCase()
    {
        QVERIFY(papka.isValid());
        word_object::ustanovit_papku_dokumentov(papka.path());
        word_object::ustanovit_otkrivatel([](const QUrl &) { return true; });
        ustanovit_pokaz_soobsheniy([](const QString &text) { QFAIL(qPrintable(text)); });
    }

    void cleanupTestCase()
    {
        ustanovit_pokaz_soobsheniy(nullptr);
        word_object::ustanovit_otkrivatel(nullptr);
        word_object::ustanovit_papku_dokumentov(QString());
    }

    // ---- through the window ----

    void window_starts_with_the_default_settlement()
    {
        MainWindow w;
        QCOMPARE(MainWindowAccess::climate(w), moscow);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), moscow_name);
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QVERIFY(field);
        QCOMPARE(field->text(), moscow_name);
        QCOMPARE(MainWindowAccess::country_list(w), expected_names());
    }

    void completer_settings()
    {
        MainWindow w;
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        QVERIFY(completer);
        QCOMPARE(field->completer(), completer);
        QCOMPARE(completer->parent(), &w);
        QVERIFY(completer->objectName() != QLatin1String("completer"));
        QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(completer->maxVisibleItems(), 10);
        QVERIFY(completer->wrapAround());
        QCOMPARE(completer->modelSorting(), QCompleter::UnsortedModel);
        QCOMPARE(completer->filterMode(), Qt::MatchStartsWith);
        QCOMPARE(completer->completionColumn(), 0);
        auto *model = qobject_cast<QStringListModel *>(completer->model());
        QVERIFY(model);
        QCOMPARE(model->stringList(), expected_names());
    }

    void typing_offers_the_matching_rows_in_table_order_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("after_drop");   // typed after a text was dropped onto the field holding the focus
        QTest::newRow("моск") << QString::fromUtf8("моск") << 1 << moscow_name << moscow_name << false;
        QTest::newRow("усть") << QString::fromUtf8("усть") << 14 << QString::fromUtf8("Усть-Нюкжа - Амурская область")
                              << QString::fromUtf8("Усть-Олой - Чукотский автономный округ") << false;
        QTest::newRow("Берез") << QString::fromUtf8("Берез") << 2
                               << QString::fromUtf8("Березово - Ханты-Мансийский автономный округ - Югра")
                               << QString::fromUtf8("Березово - Чукотский автономный округ") << false;
        QTest::newRow("Каз after a drop") << QString::fromUtf8("Каз") << 1
                                          << QString::fromUtf8("Казань - Республика Татарстан (Татарстан)")
                                          << QString::fromUtf8("Казань - Республика Татарстан (Татарстан)") << true;
    }
    void typing_offers_the_matching_rows_in_table_order()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, after_drop);
        MainWindow w;
        w.show();
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        if (after_drop) {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::mouseClick(field, Qt::LeftButton);
            QVERIFY(window_test::drop_text(field, QStringLiteral("Atlantis")));
            window_test::settle();
            QVERIFY(field->hasFocus());
        }
        type_into(field, typed);
        const QStringList shown = completions(completer);
        QCOMPARE(shown.size(), count);
        QCOMPARE(shown.first(), first);
        QCOMPARE(shown.last(), last);
        QStringList in_table_order = expected_names().filter(QRegularExpression(
            QStringLiteral("^") + QRegularExpression::escape(typed), QRegularExpression::CaseInsensitiveOption));
        QCOMPARE(shown, in_table_order);
        QVERIFY(completer->popup()->isVisible());
    }

    // Picking a row from the popup, by keyboard or mouse, loads that row and runs a pass.
    void picking_a_row_loads_it_and_runs_a_pass_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("by_mouse");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<double>>("values");
        QTest::newRow("Oymyakon by keyboard") << QString::fromUtf8("оймя") << 0 << false
                                              << QString::fromUtf8("Оймякон - Республика Саха (Якутия)")
                                              << QVector<double>{-59.0, -25.2, 22.6, -15.6};
        QTest::newRow("Berezovo Yugra by keyboard") << QString::fromUtf8("Берез") << 0 << false
                                                    << QString::fromUtf8("Березово - Ханты-Мансийский автономный округ - Югра")
                                                    << QVector<double>{-42.0, -9.7, 21.4, -3.2};
        QTest::newRow("Berezovo Chukotka by mouse") << QString::fromUtf8("берез") << 1 << true
                                                    << QString::fromUtf8("Березово - Чукотский автономный округ")
                                                    << QVector<double>{-50.0, -14.5, 18.3, -8.9};
    }
    void picking_a_row_loads_it_and_runs_a_pass()
    {
        QFETCH(QString, typed);
        QFETCH(int, pick);
        QFETCH(bool, by_mouse);
        QFETCH(QString, name);
        QFETCH(QVector<double>, values);
        MainWindow w;
        w.show();
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        QSignalSpy activated(completer, QOverload<const QString &>::of(&QCompleter::activated));
        type_into(field, typed);
        QAbstractItemView *popup = completer->popup();
        QVERIFY(popup->isVisible());
        MainWindowAccess::set_pokritie(w, QStringLiteral("no pass yet"));
        if (by_mouse) {
            const QModelIndex index = popup->model()->index(pick, 0);
            QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(index).center());
        } else {
            for (int i = 0; i <= pick; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        }
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toString(), name);
        QCOMPARE(field->text(), name);
        QCOMPARE(MainWindowAccess::climate(w), values);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), name);
        QVERIFY(MainWindowAccess::pokritie(w) != QLatin1String("no pass yet"));
    }

    // A whole name typed but not picked loads nothing and runs no pass.
    void typed_but_unpicked_name_changes_nothing()
    {
        MainWindow w;
        w.show();
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QSignalSpy activated(MainWindowAccess::completer(w), QOverload<const QString &>::of(&QCompleter::activated));
        MainWindowAccess::set_pokritie(w, QStringLiteral("no pass yet"));
        type_into(field, QString::fromUtf8("Оймякон - Республика Саха (Якутия)"));
        QCOMPARE(activated.count(), 0);
        QCOMPARE(MainWindowAccess::climate(w), moscow);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), moscow_name);
        QCOMPARE(MainWindowAccess::pokritie(w), QStringLiteral("no pass yet"));
    }

    // When editing ends (Enter, or focus leaving the field) a settlement's name is taken as a pick: its row is
    // loaded, its stored name shown and a pass run. Any other text gives way to the name in use, with no pass.
    void ending_the_edit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");       // false: the focus leaves for a spin box
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("pass");
        QTest::newRow("name, Enter") << sochi_name << true << sochi_name << sochi << true;
        QTest::newRow("name, focus leaves") << sochi_name << false << sochi_name << sochi << true;
        QTest::newRow("name in lower case, Enter") << sochi_name.toLower() << true << sochi_name << sochi << true;
        QTest::newRow("name in upper case, focus leaves") << sochi_name.toUpper() << false << sochi_name << sochi
                                                          << true;
        QTest::newRow("name in use in lower case") << moscow_name.toLower() << true << moscow_name << moscow
                                                   << false;
        QTest::newRow("beginning of a name, Enter") << QString::fromUtf8("Сочи") << true << moscow_name << moscow
                                                    << false;
        QTest::newRow("no settlement, Enter") << QStringLiteral("Atlantis") << true << moscow_name << moscow << false;
        QTest::newRow("no settlement, focus leaves") << QStringLiteral("Atlantis") << false << moscow_name << moscow
                                                     << false;
        QTest::newRow("emptied, Enter") << QString() << true << moscow_name << moscow << false;
    }
    void ending_the_edit()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, shown);
        QFETCH(QVector<double>, values);
        QFETCH(bool, pass);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        window_test::choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        QSignalSpy activated(completer, QOverload<const QString &>::of(&QCompleter::activated));
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        type_into(field, typed);
        QCOMPARE(MainWindowAccess::climate(w), moscow);
        MainWindowAccess::set_pokritie(w, QStringLiteral("no pass yet"));
        if (enter) {
            press_enter(field, completer);
        } else {
            // A click elsewhere closes the popup first, then takes the focus.
            if (completer->popup()->isVisible())
                QTest::keyClick(completer->popup(), Qt::Key_Escape);
            QTest::mouseClick(w.findChild<QDoubleSpinBox *>(QStringLiteral("t_v_nptp")), Qt::LeftButton);
            QVERIFY(!field->hasFocus());
        }
        QCOMPARE(field->text(), shown);
        QCOMPARE(MainWindowAccess::climate(w), values);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), shown);
        QCOMPARE(MainWindowAccess::pokritie(w) != QLatin1String("no pass yet"), pass);
        QCOMPARE(activated.count(), 0);
        // Outdoors the method's ambient temperature is the settlement's mean annual one.
        QCOMPARE(w.findChild<QDoubleSpinBox *>(QStringLiteral("t_n_nptp"))->value(), values.at(3));

        // Leaving the field once more after Enter changes nothing and runs no pass.
        MainWindowAccess::set_pokritie(w, QStringLiteral("no pass yet"));
        field->setFocus();
        QTest::mouseClick(w.findChild<QDoubleSpinBox *>(QStringLiteral("t_v_nptp")), Qt::LeftButton);
        QCOMPARE(MainWindowAccess::pokritie(w), QStringLiteral("no pass yet"));
        QCOMPARE(field->text(), shown);
    }

    // The field takes a typed, pasted or dropped text as the boxes do: without the blanks around it (spaces,
    // tabs, line breaks, no-break spaces), once the editing ends (Return, the focus leaving, the drop). A
    // settlement's whole name loads it; any other text, blanks alone or a drop put into the name shown among
    // them, gives way to the settlement in use. What the field shows, the climate in use, the ambient
    // temperature, the report and the focus are those of a pick of the same settlement from the list.
    void typed_or_dropped_text_counts_as_the_boxes_take_it_data()
    {
        QTest::addColumn<QString>("first");    // a settlement picked first (empty: Moscow from the start)
        QTest::addColumn<QString>("how");      // "R" typed, Return; "P" pasted, Return; "F" typed, the focus
                                               // leaving; "D" dropped while the pipe length has the focus; "E"
                                               // dropped into the field emptied by the keys; "A" dropped at the
                                               // end of the name in use while the field has the focus
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("then");     // after a drop: "F" "zzz" typed over the field, then the focus
                                               // leaving; "B" the same, then the report button
        QTest::addColumn<QString>("in_use");   // the settlement in use afterwards
        const QString smolensk = QStringLiteral("Смоленск - Смоленская область");
        const QString kazan = QStringLiteral("Казань - Республика Татарстан (Татарстан)");
        const QString isil = QStringLiteral("Исиль-Куль - Омская область");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("a blank after, Return") << QString() << "R" << kazan + QLatin1Char(' ') << "" << kazan;
        QTest::newRow("pasted with a blank after, Return")
            << QString() << "P" << kazan + QLatin1Char(' ') << "" << kazan;
        QTest::newRow("a blank before, focus leaves") << QString() << "F" << QLatin1Char(' ') + sochi_name
                                                       << "" << sochi_name;
        QTest::newRow("pasted between a tab and a no-break space, Return")
            << sochi_name << "P" << QLatin1Char('\t') + kazan + nbsp << "" << kazan;
        QTest::newRow("blanks alone, Return") << sochi_name << "R" << "   " << "" << sochi_name;
        QTest::newRow("blanks alone, focus leaves") << QString() << "F" << " " << "" << moscow_name;
        QTest::newRow("two blanks inside, Return")
            << sochi_name << "R" << QStringLiteral("Казань  - Республика Татарстан (Татарстан)") << "" << sochi_name;
        QTest::newRow("dropped before the name in use") << isil << "D" << moscow_name << "" << isil;
        QTest::newRow("dropped with blanks into the emptied field")
            << QString() << "E" << QLatin1Char(' ') + kazan + QLatin1Char('\n') << "" << kazan;
        QTest::newRow("a start dropped into the emptied field") << sochi_name << "E" << "Каза" << "" << sochi_name;
        QTest::newRow("a name dropped into the focused, emptied field, typed over, focus leaves")
            << QString() << "E" << smolensk << "F" << smolensk;
        QTest::newRow("no name dropped at the end in the focused field, typed over, report")
            << sochi_name << "A" << "xyz" << "B" << sochi_name;
    }
    void typed_or_dropped_text_counts_as_the_boxes_take_it()
    {
        QFETCH(QString, first);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, then);
        QFETCH(QString, in_use);
        auto nastroit = [&](MainWindow &okno) {
            okno.show();
            QApplication::setActiveWindow(&okno);
            QVERIFY(QTest::qWaitForWindowActive(&okno));
            window_test::choose(okno, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"),
                                QStringLiteral("nptp"));
        };
        auto pokazano = [](MainWindow &okno) {
            QStringList shown{okno.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"))->text(),
                              MainWindowAccess::mestopolojenie(okno),
                              okno.findChild<QDoubleSpinBox *>(QStringLiteral("t_n_nptp"))->text()};
            for (double v : MainWindowAccess::climate(okno))
                shown << QString::number(v);
            return shown;
        };
        MainWindow w;
        nastroit(w);
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QCompleter *completer = MainWindowAccess::completer(w);
        if (!first.isEmpty())
            pick_settlement(field, completer, first);
        QWidget *dlina = w.findChild<QDoubleSpinBox *>(QStringLiteral("l_truboprovoda"));
        QVERIFY(dlina);

        if (how == QLatin1String("D")) {
            QTest::mouseClick(dlina, Qt::LeftButton);
            QVERIFY(dlina->hasFocus());
            QVERIFY(window_test::drop_text(field, text));
        } else if (how == QLatin1String("A")) {
            QTest::mouseClick(field, Qt::LeftButton);
            QVERIFY(field->hasFocus());
            QVERIFY(window_test::drop_text(field, text, QPoint(field->width() - 4, field->height() / 2)));
        } else {
            QTest::mouseClick(field, Qt::LeftButton);
            QVERIFY(field->hasFocus());
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            QCOMPARE(field->text(), QString());
            if (how == QLatin1String("E")) {
                QVERIFY(window_test::drop_text(field, text));
            } else if (how == QLatin1String("P")) {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(field->text(), text);
            } else {
                type_into(field, text);
                QCOMPARE(field->text(), text);
            }
            if (how == QLatin1String("F")) {
                if (completer->popup()->isVisible())
                    QTest::keyClick(completer->popup(), Qt::Key_Escape);
                QTest::mouseClick(dlina, Qt::LeftButton);
            } else if (how != QLatin1String("E")) {
                press_enter(field, completer);
            }
        }
        // A drop opens no list of completions: it has ended the editing.
        QVERIFY(!completer->popup()->isVisible());
        // The focus stays where the user put it, also once the event loop has run: a drop moves none.
        window_test::settle();
        const bool ushel = how == QLatin1String("D") || how == QLatin1String("F");
        QCOMPARE(QApplication::focusWidget(), ushel ? dlina : static_cast<QWidget *>(field));
        QCOMPARE(field->text(), in_use);

        // After a drop onto the field holding the focus, the field is edited and left as before it: a text
        // that names nothing, typed over it, gives way to the settlement in use when the focus leaves.
        QStringList rows_at_the_press;
        if (!then.isEmpty()) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            type_into(field, QStringLiteral("zzz"));
            QCOMPARE(field->text(), QStringLiteral("zzz"));
            if (then == QLatin1String("F")) {
                QTest::mouseClick(dlina, Qt::LeftButton);
                QCOMPARE(QApplication::focusWidget(), dlina);
            } else {
                rows_at_the_press = report_rows(w);
                QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>(QStringLiteral("pushButton")));
            }
            QCOMPARE(field->text(), in_use);
        }

        MainWindow picked;
        nastroit(picked);
        if (in_use != moscow_name)
            pick_settlement(picked.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta")),
                            MainWindowAccess::completer(picked), in_use);
        QCOMPARE(pokazano(w), pokazano(picked));
        const QStringList rows = report_rows(w);
        QVERIFY(rows.contains(QStringLiteral("Местоположение объекта=") + in_use));
        QCOMPARE(rows, report_rows(picked));
        if (then == QLatin1String("B"))
            QCOMPARE(rows_at_the_press, rows);
    }

    // The report names the settlement whose climate is in use, even where the field shows another text at the
    // press (put there here without an editing that ends); the field keeps that text.
    void report_names_the_settlement_in_use_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::newRow("outdoors") << "na_ulice";
        QTest::newRow("in a channel") << "v_kanale";
    }
    void report_names_the_settlement_in_use()
    {
        QFETCH(QString, placement);
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString method = rascheti_dla_tipa_i_razmesheniya(QStringLiteral("truboprovod"), placement).first();
        window_test::choose(w, QStringLiteral("truboprovod"), placement, method);
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        pick_settlement(field, MainWindowAccess::completer(w), sochi_name);
        QTest::mouseClick(w.findChild<QDoubleSpinBox *>(QStringLiteral("l_truboprovoda")), Qt::LeftButton);
        QVERIFY(!field->hasFocus());
        field->setText(QStringLiteral("zzz"));
        const QStringList rows = report_rows(w);
        QVERIFY(rows.contains(QStringLiteral("Местоположение объекта=") + sochi_name));
        QCOMPARE(MainWindowAccess::climate(w), sochi);
        QCOMPARE(field->text(), QStringLiteral("zzz"));
    }

    // A click into a layer box ends the field's editing, and the pass of the settlement typed may rebuild that
    // very box: the focus stays in it, and where the pass leaves it disabled (a layer no longer needed), in no
    // input at all. Either way the next key changes no reserve factor.
    void click_out_of_the_field_keeps_the_focus_in_the_box_clicked_data()
    {
        QTest::addColumn<double>("q");   // zptp's heat flux on a 57 mm steel pipe outdoors, layers by hand
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("stays");
        QTest::newRow("middle size, still needed") << 10.0 << "cmbx_ins_sredniy_sloy_tiporazmer" << true;
        QTest::newRow("outer size, no longer needed") << 20.0 << "cmbx_ins_narujniy_sloy_tiporazmer" << false;
    }
    void click_out_of_the_field_keeps_the_focus_in_the_box_clicked()
    {
        QFETCH(double, q);
        QFETCH(QString, clicked);
        QFETCH(bool, stays);
        MainWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        window_test::choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("zptp"));
        window_test::click_button(w.findChild<QAbstractButton *>(QStringLiteral("chb_ins_vnutrenniy_sloy")));
        w.findChild<QDoubleSpinBox *>(QStringLiteral("q_zptp"))->setValue(q);
        window_test::pick_entry(w.findChild<QComboBox *>(QStringLiteral("cmbx_d_n_st")), QStringLiteral("50 (57)"));
        auto *b = w.findChild<QComboBox *>(clicked);
        QVERIFY(b && b->isEnabled());
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QTest::mouseClick(field, Qt::LeftButton);
        type_into(field, sochi_name);
        if (MainWindowAccess::completer(w)->popup()->isVisible())
            QTest::keyClick(MainWindowAccess::completer(w)->popup(), Qt::Key_Escape);
        auto zapasy = [&] {
            return QStringList{w.findChild<QDoubleSpinBox *>(QStringLiteral("kt_zapasa_ti_pokr"))->text(),
                               w.findChild<QDoubleSpinBox *>(QStringLiteral("kt_zapasa_akses"))->text()};
        };
        const QStringList zapasy_do = zapasy();

        QTest::mouseClick(b->lineEdit(), Qt::LeftButton);
        QCOMPARE(MainWindowAccess::climate(w), sochi);
        QCOMPARE(b->isEnabled(), stays);
        QCOMPARE(QApplication::focusWidget(), stays ? static_cast<QWidget *>(b) : nullptr);
        window_test::type_text(QApplication::focusWidget() ? QApplication::focusWidget() : &w, QStringLiteral("7"));
        QCOMPARE(zapasy(), zapasy_do);
    }

    // The reported case: a name typed and entered, then a placement clicked and the method chosen again; the
    // outdoor ambient is Sochi's, not Moscow's 5.6.
    void entered_name_holds_through_the_wizard()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        window_test::choose(w, QStringLiteral("truboprovod"), QStringLiteral("na_ulice"), QStringLiteral("nptp"));
        auto *t_n = w.findChild<QDoubleSpinBox *>(QStringLiteral("t_n_nptp"));
        QCOMPARE(t_n->value(), 5.6);
        auto *field = w.findChild<QLineEdit *>(QStringLiteral("lned_mestopolojenie_obekta"));
        QTest::mouseClick(field, Qt::LeftButton);
        type_into(field, sochi_name);
        press_enter(field, MainWindowAccess::completer(w));
        QCOMPARE(t_n->value(), 14.3);
        window_test::click_tile(w, QStringLiteral("rw_razmeshenie_objecta_v_kanale"));
        window_test::click_tile(w, QStringLiteral("rw_razmeshenie_objecta_na_ulice"));
        window_test::click_tile(w, QStringLiteral("rw_tip_rascheta_nptp"));
        QCOMPARE(field->text(), sochi_name);
        QCOMPARE(MainWindowAccess::climate(w), sochi);
        QCOMPARE(t_n->value(), 14.3);
    }

    void lookup_of_no_row_changes_nothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("lower case") << moscow_name.toLower();
        QTest::newRow("unknown") << QStringLiteral("Atlantis");
    }
    void lookup_of_no_row_changes_nothing()
    {
        QFETCH(QString, text);
        MainWindow w;
        MainWindowAccess::lookup(w, QString::fromUtf8("Сочи - Краснодарский край"));
        const QVector<double> sochi{-3.0, 6.6, 28.2, 14.3};
        QCOMPARE(MainWindowAccess::climate(w), sochi);
        MainWindowAccess::lookup(w, text);
        QCOMPARE(MainWindowAccess::climate(w), sochi);
        QCOMPARE(MainWindowAccess::mestopolojenie(w), QString::fromUtf8("Сочи - Краснодарский край"));
    }
};

QTEST_MAIN(tst_climate_window)
#include "tst_climate_window.moc"
