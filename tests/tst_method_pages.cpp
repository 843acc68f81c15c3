#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "app/window/mainwindow.h"
#include "app/window/method_pages.h"
#include "calc/method_table.h"
#include "shell/wizard_rules.h"
#include "window_test_support.h"

struct MainWindowAccess
{
    static const QVector<stranica_metoda> &stranicy(MainWindow &w) { return w.stranicy_metodov; }
};
using A = MainWindowAccess;
using namespace window_test;

// The method table against the real form: every widget it names is in the form with the class of its
// field, the pages and tiles are where the table says, and the by-name slots of the method pages are the
// table's inputs, no more and no fewer.

namespace {

// The slot that connect-by-name gives an input widget, by the widget's class; empty for the captions and the
// computed inner coefficient, which start nothing.
QByteArray slot_vvoda(QWidget *w)
{
    const QByteArray imya = "on_" + w->objectName().toLatin1();
    if (qobject_cast<QDoubleSpinBox *>(w))
        return w->objectName() == QLatin1String("alpha_vnutr_pkvvpo") ? QByteArray() : imya + "_valueChanged(double)";
    if (qobject_cast<QSpinBox *>(w))
        return imya + "_valueChanged(int)";
    if (qobject_cast<QAbstractButton *>(w))
        return imya + "_released()";
    if (qobject_cast<QComboBox *>(w))
        return imya + "_currentTextChanged()";
    return QByteArray();
}

} // namespace

class tst_method_pages : public QObject
{
    Q_OBJECT

private slots:
    // Each name of the table finds its widget, of the class its field takes; the window holds the same.
    void every_listed_widget_in_the_form()
    {
        MainWindow w;
        QStringList nenaydennye;
        const QVector<stranica_metoda> stranicy = najti_stranicy_metodov(&w, &nenaydennye);
        QVERIFY2(nenaydennye.isEmpty(), qPrintable(nenaydennye.join(QLatin1Char(' '))));
        QCOMPARE(stranicy.size(), kolvo_metodov);
        const QVector<stranica_metoda> &u_okna = A::stranicy(w);
        QCOMPARE(u_okna.size(), kolvo_metodov);
        for (int i = 0; i < kolvo_metodov; ++i) {
            QCOMPARE(u_okna[i].opisanie, &tablica_metodov[i]);
            QCOMPARE(u_okna[i].t_v, widget<QDoubleSpinBox>(w, tablica_metodov[i].imya(pole_metoda::t_v)));
            QCOMPARE(u_okna[i].alpha_n, widget<QSpinBox>(w, tablica_metodov[i].imya(pole_metoda::alpha_n)));
        }
    }

    // A name that the form lacks, or that names a widget of another class, is reported.
    void missing_or_wrong_widget_is_reported()
    {
        MainWindow w;
        widget<QDoubleSpinBox>(w, "t_v_nptp")->setObjectName(QStringLiteral("t_v_nptp_renamed"));
        widget<QSpinBox>(w, "alpha_n_zptp")->setObjectName(QStringLiteral("alpha_n_zptp_old"));
        widget<QLabel>(w, "label_q_zptp")->setObjectName(QStringLiteral("alpha_n_zptp"));
        QStringList nenaydennye;
        const QVector<stranica_metoda> stranicy = najti_stranicy_metodov(&w, &nenaydennye);
        QCOMPARE(nenaydennye, (QStringList{"t_v_nptp", "alpha_n_zptp", "label_q_zptp"}));
        QVERIFY(!stranicy[int(metod::nptp)].t_v);
        QVERIFY(!stranicy[int(metod::zptp)].alpha_n);
    }

    // The method page stack shows the table's pages in its order; the tiles bear the table's names.
    void pages_and_tiles_where_the_table_says()
    {
        MainWindow w;
        QTabWidget *stack = widget<QTabWidget>(w, "rascheti_tab");
        QCOMPARE(stack->count(), kolvo_metodov);
        for (int i = 0; i < kolvo_metodov; ++i) {
            const metod_opisanie &m = tablica_metodov[i];
            QCOMPARE(stack->widget(i)->objectName(), QString::fromLatin1(m.stranica));
            QCOMPARE(index_stranicy_rascheta(QString::fromLatin1(m.kod)), i);
            // Every widget of the page lies on the page.
            for (int k = 0; k < m.kolvo_vidjetov; ++k) {
                QWidget *v = widget<QWidget>(w, QString::fromLatin1(m.vidjeti[k].imya));
                QVERIFY2(stack->widget(i)->isAncestorOf(v), m.vidjeti[k].imya);
            }
            // The tile of the method, found by the name the table gives it.
            widget<MyRadWidget>(w, QString::fromLatin1(m.plitka));
        }
        // No page for no method, a code in other letters, or an object code.
        for (const char *kod : {"", "NPTP", "nptp ", "truboprovod"})
            QCOMPARE(index_stranicy_rascheta(QString::fromLatin1(kod)), -1);
    }

    // The window's by-name slots on the method pages are the slots of the table's inputs: each input of
    // the table starts a pass, and no other widget of a method page has a slot.
    void slots_of_the_method_pages_are_the_table_inputs()
    {
        MainWindow w;
        const QMetaObject *mo = w.metaObject();
        QSet<QByteArray> ojidaemye;
        for (const metod_opisanie &m : tablica_metodov) {
            for (int k = 0; k < m.kolvo_vidjetov; ++k) {
                const QByteArray slot = slot_vvoda(widget<QWidget>(w, QString::fromLatin1(m.vidjeti[k].imya)));
                if (slot.isEmpty())
                    continue;
                QVERIFY2(mo->indexOfSlot(slot.constData()) >= 0, slot.constData());
                ojidaemye.insert(slot);
            }
        }
        QTabWidget *stack = widget<QTabWidget>(w, "rascheti_tab");
        int na_stranicah = 0;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod slot = mo->method(i);
            if (!slot.name().startsWith("on_"))
                continue;
            for (QWidget *v : stack->findChildren<QWidget *>()) {
                if (!v->objectName().isEmpty() && slot.name().startsWith("on_" + v->objectName().toLatin1() + '_')
                    && slot.methodSignature() == slot_vvoda(v)) {
                    QVERIFY2(ojidaemye.contains(slot.methodSignature()), slot.methodSignature().constData());
                    ++na_stranicah;
                    break;
                }
            }
        }
        QCOMPARE(na_stranicah, ojidaemye.size());
    }
};

QTEST_MAIN(tst_method_pages)
#include "tst_method_pages.moc"
