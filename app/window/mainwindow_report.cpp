#include "app/window/mainwindow.h"
#include "ui_mainwindow.h"

#include "document/noviy_fail.h"
#include "document/report_cells.h"
#include "app/window/report_messages.h"
#include "report/report_tables.h"
#include "document/word_automation.h"
#include "shell/pipe_sizes.h"
#include "shell/wizard_rules.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <memory>

namespace {

// What the report prints, read from the form before the word processor starts.
struct soderjanie_otcheta
{
    QString zagolovok;
    double kolvo_ishodnih = 0;   // rows of the input-data table, a floating-point number as the call takes it
    QVector<stroka_ishodnih> ishodnie;
    int kolvo_rezultatov = 0;
    QVector<stroka_rezultatov> rezultati;
};

QString net_zakladki(const QString &name)
{
    return QStringLiteral("в шаблоне нет закладки «") + name + QStringLiteral("».");
}

// The range of a bookmark of the template; nullptr when the template has no such bookmark.
word_object *zakladka(word_object *bookmarks, const QString &name)
{
    word_object *bookmark = bookmarks->querySubObject("Item(Qstring)", name);
    return bookmark ? bookmark->querySubObject("Range") : nullptr;
}

// A heading: the bookmark's text replaced. Returns why it failed; empty when written.
QString zapisat_zakladku(word_object *bookmarks, const QString &name, const QString &text)
{
    word_object *range = zakladka(bookmarks, name);
    if (!range || !range->dynamicCall("Text", text).isValid())
        return net_zakladki(name);
    return QString();
}

// A table in place of a bookmark, filled by `zapolnit`; `chto` names the table in the messages. Returns why
// it could not be written; empty when it was.
template <class Zapolnit>
QString tablica_v_zakladke(word_object *document, word_object *bookmarks, const QString &name,
                           const QVariant &kolvo_strok, int kolvo_stolbcov, const QString &chto, Zapolnit zapolnit)
{
    word_object *range = zakladka(bookmarks, name);
    if (!range)
        return net_zakladki(name);
    word_object *tables = document->querySubObject("Tables()");
    word_object *tablica =
        tables ? tables->querySubObject("Add(Range, NumRows, NumColumns, DefaultTableBehavior, AutoFitBehavior)",
                                        range->asVariant(), kolvo_strok, kolvo_stolbcov, 1, 1)
               : nullptr;
    if (!tablica)
        return QStringLiteral("текстовый процессор не создал таблицу ") + chto + QLatin1Char('.');
    if (!zapolnit(tablica))
        return QStringLiteral("текстовый процессор не принял таблицу ") + chto + QLatin1Char('.');
    return QString();
}

// The folder the template's private folder is made in. Qt names none when TMPDIR names a folder it cannot
// resolve (a missing one, one behind a folder that cannot be entered); that one is then tried as TMPDIR
// names it, so the message gives the folder and the system's reason rather than a folder made elsewhere.
QString vremennaya_papka()
{
    const QString put = QDir::tempPath();
    return put.isEmpty() ? QFile::decodeName(qgetenv("TMPDIR")) : put;
}

// The template copy goes into a private folder made for this press (never the program's folder), and
// is removed as soon as the document has been made from it; the folder goes with it. Returns the document,
// or nullptr and why, with the folder or the file tried.
word_object *dokument_iz_shablona(word_object *documents, QString &prichina)
{
    lichnaya_papka papka(vremennaya_papka());
    if (papka.put().isEmpty()) {
        prichina = QStringLiteral("не удалось создать временную папку для шаблона (") + papka.oshibka()
                   + QStringLiteral(").");
        return nullptr;
    }
    const QString put_kopii = papka.put() + QStringLiteral("/blank_new.dot");
    QFile shablon(QStringLiteral(":/blanks/blank_new.dot"));
    // The resources are part of the program: a template that cannot be read is a broken build, not a folder.
    if (!shablon.open(QIODevice::ReadOnly)) {
        prichina = QStringLiteral("не удалось скопировать шаблон отчета.");
        return nullptr;
    }
    // Written with the program's own calls rather than QFile::copy, whose reason comes in English and
    // whose errno may be that of its own clean-up.
    QString oshibka;
    if (!zapisat_kopiyu(put_kopii, shablon.readAll(), &oshibka)) {
        prichina = QStringLiteral("не удалось скопировать шаблон отчета (") + oshibka + QStringLiteral(").");
        return nullptr;
    }
    word_object *document = documents->querySubObject("Add(QVariant)", put_kopii);
    if (QFile::exists(put_kopii)) {
        QFile::setPermissions(put_kopii, QFile::ReadOwner | QFile::WriteOwner);
        const bool udalena = QFile::remove(put_kopii);
        qDebug().noquote() << (udalena ? "true" : "false");
    }
    if (!document)
        prichina = QStringLiteral("не удалось создать документ из шаблона.");
    return document;
}

// The two tables under their headings. Returns why one could not be written; empty when both were.
QString zapolnit_tablici(word_object *document, word_object *bookmarks, const soderjanie_otcheta &s)
{
    QString prichina = tablica_v_zakladke(
        document, bookmarks, QStringLiteral("Исходные_данные_таблица"), s.kolvo_ishodnih, 2,
        QStringLiteral("исходных данных"), [&s](word_object *t) { return zapolnit_tablicu_ishodnih(t, s.ishodnie); });
    if (prichina.isEmpty())
        prichina = zapisat_zakladku(bookmarks, QStringLiteral("Результаты"), QStringLiteral("Результаты"));
    if (prichina.isEmpty())
        prichina = tablica_v_zakladke(
            document, bookmarks, QStringLiteral("Результаты_таблица"), s.kolvo_rezultatov, 3,
            QStringLiteral("результатов"), [&s](word_object *t) { return zapolnit_tablicu_rezultatov(t, s.rezultati); });
    return prichina;
}

// A new document from the built-in template with the title, the input-data table, the results table and
// the date line. Every object the word processor hands back is checked before it is used. Returns why
// the report could not be made; empty when it was.
QString sostavit_otchet(word_object *word, const soderjanie_otcheta &s)
{
    word_object *documents = word->querySubObject("Documents()");
    if (!documents)
        return QStringLiteral("текстовый процессор не дал списка документов.");
    QString prichina;
    word_object *document = dokument_iz_shablona(documents, prichina);
    if (!document)
        return prichina;

    word_object *bookmarks = document->querySubObject("Bookmarks()");
    if (!bookmarks)
        return QStringLiteral("в документе нет закладок шаблона.");
    prichina = zapisat_zakladku(bookmarks, QStringLiteral("Заголовок"), s.zagolovok);
    if (prichina.isEmpty())
        prichina = zapisat_zakladku(bookmarks, QStringLiteral("Исходные_данные"), QStringLiteral("Исходные данные"));
    if (prichina.isEmpty())
        prichina = zapolnit_tablici(document, bookmarks, s);
    if (!prichina.isEmpty())
        return prichina;

    word_object *ves_tekst = document->querySubObject("Range()");
    const QString data = QStringLiteral("Расчет произведен ")
                         + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    if (!ves_tekst || !ves_tekst->dynamicCall("InsertAfter(Text)", data).isValid())
        return QStringLiteral("не удалось дописать дату расчета.");
    return QString();
}

} // namespace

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

    soderjanie_otcheta soderjanie;
    soderjanie.zagolovok = tip_rascheta_text_name;
    // First table: the input rows plus the four that every report has.
    soderjanie.kolvo_ishodnih = ishodnie.i_total + 4;
    const QString raspolojenie = tekst_raspolojeniya(razmeshenie_objecta);
    const QString tip = tekst_tipa_obekta(tip_objecta);
    const QString d_n_st_text = tip;
    const QString d_n_st_size =
        tekst_razmera(geometriya_stranicy(), material_d_n, razmer_trubi_v_dele());
    const QString mesto =
        mestopolojenie_v_otchete(razmeshenie_objecta, mestopolojenie_obekta, ui->lned_mestopolojenie_obekta->text());
    soderjanie.ishodnie =
        stroki_ishodnih_dannih(ishodnie, raspolojenie, tip, mesto, d_n_st_text, d_n_st_size, sk_vetra);
    otchet_rezultati rezultati;
    sbor_rezultatov(rezultati);
    soderjanie.kolvo_rezultatov = kolvo_strok_rezultatov(rezultati);
    soderjanie.rezultati = stroki_rezultatov(rezultati);

    // A report that cannot be made says why.
    auto otkaz = [this](const QString &prichina) {
        qDebug().noquote() << "Error!";
        soobshenie_otcheta(QStringLiteral("Отчет не сформирован: ") + prichina);
    };

    // The automation objects live as long as the report: the document is written out when shown.
    std::unique_ptr<word_object> word(new word_object(QStringLiteral("Word.Application")));
    if (word->isNull())
        return otkaz(QStringLiteral("не удалось запустить текстовый процессор."));
    word->otkrivat_cherez([this](const QUrl &url) { return otkrit_dokument(url, this); });
    const QString prichina = sostavit_otchet(word.get(), soderjanie);
    if (!prichina.isEmpty())
        return otkaz(prichina);

    // Showing the word processor writes the document to a file of its own and opens it.
    word->setProperty("Visible", true);
    if (!word->oshibka_zapisi().isEmpty())
        return otkaz(QStringLiteral("не удалось записать файл отчета (") + word->oshibka_zapisi() + QStringLiteral(")."));
    if (word->vo_vremennoy_papke())
        soobshenie_otcheta(tekst_vo_vremennoy_papke(word->zapisannie_faili().first()));
    if (!word->neotkritie_faili().isEmpty())
        soobshenie_otcheta(tekst_ne_otkrit(word->neotkritie_faili().first()));
}

// The pipe size as the calculation took it: the size box's text, whether it is an entry of the list the box
// was last filled with (a text that Enter added to the box is none, nor is a size of another material's
// list), that list's material, and the diameter the geometry read from the text.
razmer_trubi MainWindow::razmer_trubi_v_dele() const
{
    razmer_trubi r;
    r.tekst = ui->cmbx_d_n_st->currentText();
    r.material_spiska = material_spiska_d_n;
    r.punkt_spiska = pipe_size_is_listed(material_spiska_d_n, r.tekst);
    r.d_mm = pipe_outer_diameter_of_text(material_d_n, r.tekst);
    return r;
}

QString MainWindow::poisk_mu_faktor(QString ins_name_f)
{
    return mu_faktor(ins_name_f);
}

void MainWindow::soobshenie_otcheta(const QString &text)
{
    pokazat_soobshenie_otcheta(this, text);
}
