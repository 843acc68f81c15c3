/*
 * Builds the result summary in two stages: the page's values and accessory quantities first become
 * a list of plain paragraphs, each marked as heading or ordinary line, and that list is then
 * wrapped into an HTML document. Escaping belongs to the second stage alone, so the paragraphs
 * hold text as it reads on screen; escaping them earlier would show entities to the user. The
 * layer names are also used for the report's results table.
 */
#include "report/summary.h"

#include "calc/tekst_chisla.h"

namespace {

// With all margins at zero, the gap above a section comes only from the line break in its heading.
const QString stil_stroki = QStringLiteral(
    " margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;");

// Inserts the text as HTML without escaping it, as zagolovok does too; callers must pass it
// through esc first.
QString stroka(const QString &text)
{
    return QStringLiteral("<p style=\"") + stil_stroki + QStringLiteral("\"><span style=\" font-size:8pt;\">")
           + text + QStringLiteral("</span></p>");
}

QString zagolovok(const QString &text)
{
    return QStringLiteral("<p style=\"") + stil_stroki
           + QStringLiteral("\"><span style=\" font-size:8pt; font-weight:600;\">") + text
           + QStringLiteral("</span></p>");
}

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

// k indexes the array unchecked and must be 0, 1 or 2.
QString podpis_sloya(int k)
{
    static const char *const podpisi[3] = {"Внутренний слой", "Средний слой", "Наружный слой"};
    return QString::fromUtf8(podpisi[k]);
}

// Sizes are stored in metres: thickness 0.025 with diameter 0.057 gives "25x57". A diameter of
// zero or less marks a layer without one, and the thickness stands alone.
QString tiporazmer_v_mm(const ins_structure &sloy)
{
    if (sloy.ins_diametr > 0)
        return tekst_chisla(sloy.ins_tolshina * 1000) + QStringLiteral("x") + tekst_chisla(sloy.ins_diametr * 1000);
    return tekst_chisla(sloy.ins_tolshina * 1000);
}

// Only the layer lines are optional: ten paragraphs are always present, and up to three named
// layers bring the list to thirteen.
QVector<stroka_itogov> stroki_itogov(const stranica_rezultatov &v, const aksessuary_itog &itog)
{
    QVector<stroka_itogov> stroki;
    const auto stroka_ = [&stroki](const QString &text) { stroki.append({text, false}); };
    // A heading after the first starts with a line break inside its paragraph.
    const auto zagolovok_ = [&stroki](const QString &text, bool s_perenosom) {
        stroki.append({(s_perenosom ? QString(QChar(QChar::LineSeparator)) : QString()) + text, true});
    };

    zagolovok_(QStringLiteral("ТЕПЛОИЗОЛЯЦИЯ"), false);
    stroka_(QStringLiteral("Расчетная толщина теплоизоляционного слоя: ")
            + tekst_s_edinicey(v.tolshina_text, QStringLiteral(" мм")));
    stroka_(QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия: ")
            + tekst_chisla(v.nastroyki.kt_zapasa_ti_pokr));
    for (int k = 0; k < 3; ++k) {
        const ins_structure &sloy = v.sloi[k];
        if (sloy.ins_name.isEmpty())
            continue;
        stroka_(podpis_sloya(k) + QStringLiteral(": ") + sloy.ins_name + QStringLiteral(" ") + sloy.ins_tiporazmer
                + QStringLiteral(" (") + sloy.ins_tiporazmer_v_mm + QStringLiteral(" мм) - ") + v.rashod_sloev[k]);
    }

    zagolovok_(QStringLiteral("ЗАЩИТНЫЙ ПОКРОВНЫЙ СЛОЙ"), true);
    stroka_(v.pokritie_text + QStringLiteral(": ") + v.rashod_pokritija);

    zagolovok_(QStringLiteral("АКСЕССУАРЫ ДЛЯ МОНТАЖА"), true);
    stroka_(QStringLiteral("Коэффициент запаса на расход аксессуаров для монтажа: ")
            + tekst_chisla(v.nastroyki.kt_zapasa_akses));
    stroka_(QStringLiteral("Клей Corvana:") + itog.rashod_kley_text + QStringLiteral(" - ")
            + tekst_chisla(itog.kley, QStringLiteral(" л")));
    stroka_(QStringLiteral("Лента Corvana (теплоизоляционная или армированная):") + itog.rashod_lenta_text
            + QStringLiteral(" - ") + tekst_chisla(itog.lenta, QStringLiteral(" м.п.")));
    stroka_(QStringLiteral("Клипсы: ") + tekst_chisla(itog.klipsi, QStringLiteral(" шт.")));
    return stroki;
}

// The fixed parts of the lines hold no character that HTML escapes, and only a heading starts with a line
// break: a whole line escaped, with that break written as "<br>", is the line as HTML.
QString html_iz_strok(const QVector<stroka_itogov> &stroki)
{
    // The pre-wrap rule keeps runs of spaces in typed texts, which HTML would otherwise collapse.
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
        "p, li { white-space: pre-wrap; }"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; font-style:normal;\">");
    for (const stroka_itogov &s : stroki) {
        if (!s.zhirnaya) {
            html += stroka(esc(s.text));
        } else if (s.text.startsWith(QChar(QChar::LineSeparator))) {
            // The separator is cut off and its "<br>" added outside esc, since an escaped tag
            // would show as literal text.
            html += zagolovok(QStringLiteral("<br>") + esc(s.text.mid(1)));
        } else {
            html += zagolovok(esc(s.text));
        }
    }
    html += QStringLiteral("</body></html>");
    return html;
}

QString html_itogov(const stranica_rezultatov &v, const aksessuary_itog &itog)
{
    return html_iz_strok(stroki_itogov(v, itog));
}
