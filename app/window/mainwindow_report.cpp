#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "document/report_cells.h"
#include "app/window/report_messages.h"
#include "report/report_tables.h"
#include "document/word_automation.h"
#include "shell/wizard_rules.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// "Сохранить в Word": a new document from the built-in template, with the title, the input-data table,
// the results table and the date line, shown in the word processor.
void MainWindow::on_pushButton_released()
{
    // Title and inputs, read before the word processor starts.
    tip_rascheta_text_name = zagolovok_otcheta(tip_rascheta);
    // Only a complete choice is reported: a method tile selected for the object and placement shown. Going
    // back in the wizard keeps the old method code, but selects no method tile until one is clicked again.
    const bool metod_vibran = !get_by_group_from_MRW(gruppa_tip_rascheta()).isEmpty();
    otchet_ishodnie_dannie ishodnie;
    if (metod_vibran)
        sbor_ishodnih_dannih(ishodnie);
    if (ishodnie.i_total == otchet_net_znacheniya) {
        soobshenie_otcheta(QStringLiteral("Сначала выберите метод расчета: отчет составляется по выбранному методу."));
        return;
    }

    // Every object the word processor hands back is checked before it is used; a report that cannot be
    // made says why.
    auto otkaz = [this](const QString &prichina) {
        qDebug().noquote() << "Error!";
        soobshenie_otcheta(QStringLiteral("Отчет не сформирован: ") + prichina);
    };

    // The automation objects live as long as the report: the document is written out when shown.
    std::unique_ptr<word_object> word(new word_object(QStringLiteral("Word.Application")));
    if (word->isNull())
        return otkaz(QStringLiteral("не удалось запустить текстовый процессор."));
    word->otkrivat_cherez(otkrit_dokument);
    word_object *documents = word->querySubObject("Documents()");
    if (!documents)
        return otkaz(QStringLiteral("текстовый процессор не дал списка документов."));

    // The template copy goes into a private folder made for this press (never the program's folder), and
    // is removed as soon as the document has been made from it.
    QTemporaryDir papka;
    if (!papka.isValid())
        return otkaz(QStringLiteral("не удалось создать временную папку для шаблона."));
    const QString put_kopii = QDir::fromNativeSeparators(papka.path()) + QStringLiteral("/blank_new.dot");
    if (!QFile::copy(QStringLiteral(":/blanks/blank_new.dot"), put_kopii))
        return otkaz(QStringLiteral("не удалось скопировать шаблон отчета."));
    word_object *document = documents->querySubObject("Add(QVariant)", put_kopii);
    if (QFile::exists(put_kopii)) {
        QFile::setPermissions(put_kopii, QFile::ReadOwner | QFile::WriteOwner);
        const bool udalena = QFile::remove(put_kopii);
        qDebug().noquote() << (udalena ? "true" : "false");
    }
    if (!document)
        return otkaz(QStringLiteral("не удалось создать документ из шаблона."));

    const QString raspolojenie = tekst_raspolojeniya(razmeshenie_objecta);
    const QString tip = tekst_tipa_obekta(tip_objecta);

    word_object *bookmarks = document->querySubObject("Bookmarks()");
    if (!bookmarks)
        return otkaz(QStringLiteral("в документе нет закладок шаблона."));
    auto zakladka = [bookmarks](const QString &name) -> word_object * {
        word_object *bookmark = bookmarks->querySubObject("Item(Qstring)", name);
        return bookmark ? bookmark->querySubObject("Range") : nullptr;
    };
    auto net_zakladki = [](const QString &name) {
        return QStringLiteral("в шаблоне нет закладки «") + name + QStringLiteral("».");
    };

    const QString z_zagolovok = QStringLiteral("Заголовок");
    word_object *range = zakladka(z_zagolovok);
    if (!range || !range->dynamicCall("Text", tip_rascheta_text_name).isValid())
        return otkaz(net_zakladki(z_zagolovok));

    const QString z_ishodnie = QStringLiteral("Исходные_данные");
    range = zakladka(z_ishodnie);
    if (!range || !range->dynamicCall("Text", QStringLiteral("Исходные данные")).isValid())
        return otkaz(net_zakladki(z_ishodnie));

    // First table: the input rows plus the four that every report has, the count as a floating-point number.
    const QString z_ishodnie_tablica = QStringLiteral("Исходные_данные_таблица");
    range = zakladka(z_ishodnie_tablica);
    if (!range)
        return otkaz(net_zakladki(z_ishodnie_tablica));
    word_object *tables = document->querySubObject("Tables()");
    word_object *tablica = tables ? tables->querySubObject(
                                        "Add(Range, NumRows, NumColumns, DefaultTableBehavior, AutoFitBehavior)",
                                        range->asVariant(), ishodnie.i_total + 4, 2, 1, 1)
                                  : nullptr;
    if (!tablica)
        return otkaz(QStringLiteral("текстовый процессор не создал таблицу исходных данных."));

    const QString d_n_st_text = tip;
    const QString d_n_st_size = tekst_razmera(geometriya_stranicy(), ui->cmbx_material_d_n_st->currentText(),
                                              ui->cmbx_d_n_st->currentText());
    if (!zapolnit_tablicu_ishodnih(tablica, stroki_ishodnih_dannih(ishodnie, raspolojenie, tip,
                                                                  ui->lned_mestopolojenie_obekta->text(),
                                                                  d_n_st_text, d_n_st_size, sk_vetra)))
        return otkaz(QStringLiteral("текстовый процессор не принял таблицу исходных данных."));

    const QString z_rezultati = QStringLiteral("Результаты");
    range = zakladka(z_rezultati);
    if (!range || !range->dynamicCall("Text", QStringLiteral("Результаты")).isValid())
        return otkaz(net_zakladki(z_rezultati));

    const QString z_rezultati_tablica = QStringLiteral("Результаты_таблица");
    range = zakladka(z_rezultati_tablica);
    if (!range)
        return otkaz(net_zakladki(z_rezultati_tablica));
    otchet_rezultati rezultati;
    sbor_rezultatov(rezultati);
    const int kolvo_strok = kolvo_strok_rezultatov(rezultati);
    tables = document->querySubObject("Tables()");
    tablica = tables ? tables->querySubObject("Add(Range, NumRows, NumColumns, DefaultTableBehavior, AutoFitBehavior)",
                                              range->asVariant(), kolvo_strok, 3, 1, 1)
                     : nullptr;
    if (!tablica)
        return otkaz(QStringLiteral("текстовый процессор не создал таблицу результатов."));
    if (!zapolnit_tablicu_rezultatov(tablica, stroki_rezultatov(rezultati)))
        return otkaz(QStringLiteral("текстовый процессор не принял таблицу результатов."));

    word_object *ves_tekst = document->querySubObject("Range()");
    const QString data = QStringLiteral("Расчет произведен ")
                         + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    if (!ves_tekst || !ves_tekst->dynamicCall("InsertAfter(Text)", data).isValid())
        return otkaz(QStringLiteral("не удалось дописать дату расчета."));

    // Showing the word processor writes the document to a file of its own and opens it.
    word->setProperty("Visible", true);
    if (!word->oshibka_zapisi().isEmpty())
        return otkaz(QStringLiteral("не удалось записать файл отчета (") + word->oshibka_zapisi() + QStringLiteral(")."));
    if (!word->neotkritie_faili().isEmpty())
        soobshenie_otcheta(QStringLiteral("Отчет сохранен в файл\n") + QDir::toNativeSeparators(word->neotkritie_faili().first())
                           + QStringLiteral("\nОткрыть его автоматически не удалось: откройте этот файл в текстовом процессоре."));
}

QString MainWindow::poisk_mu_faktor(QString ins_name_f)
{
    return mu_faktor(ins_name_f);
}

void MainWindow::soobshenie_otcheta(const QString &text)
{
    pokazat_soobshenie_otcheta(this, text);
}
