#include <QtTest>

#include "mainwindow.h"

class tst_startup : public QObject
{
    Q_OBJECT
private slots:
    void window_constructs_with_title()
    {
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Расчет теплоизоляции Corvana 3.062"));
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
