#include "report/summary.h"

namespace {

const QString stil_stroki = QStringLiteral(
    " margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;");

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

QString stroka_sloya(const QString &podpis, const ins_structure &sloy, const QString &rashod)
{
    return stroka(podpis + esc(sloy.ins_name) + QStringLiteral(" ") + esc(sloy.ins_tiporazmer) + QStringLiteral(" (")
                  + esc(sloy.ins_tiporazmer_v_mm) + QStringLiteral(" мм) - ") + esc(rashod));
}

} // namespace

QString podpis_sloya(int k)
{
    static const char *const podpisi[3] = {"Внутренний слой", "Средний слой", "Наружный слой"};
    return QString::fromUtf8(podpisi[k]);
}

QString tiporazmer_v_mm(const ins_structure &sloy)
{
    if (sloy.ins_diametr > 0)
        return QString::number(sloy.ins_tolshina * 1000) + QStringLiteral("x") + QString::number(sloy.ins_diametr * 1000);
    return QString::number(sloy.ins_tolshina * 1000);
}

QString html_itogov(const stranica_rezultatov &v, const aksessuary_itog &itog)
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
        "p, li { white-space: pre-wrap; }"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; font-style:normal;\">");

    html += zagolovok(QStringLiteral("ТЕПЛОИЗОЛЯЦИЯ"));
    html += stroka(QStringLiteral("Расчетная толщина теплоизоляционного слоя: ") + esc(v.tolshina_text)
                   + QStringLiteral(" мм"));
    html += stroka(QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия: ")
                   + QString::number(v.nastroyki.kt_zapasa_ti_pokr));
    for (int k = 0; k < 3; ++k)
        if (!v.sloi[k].ins_name.isEmpty())
            html += stroka_sloya(podpis_sloya(k) + QStringLiteral(": "), v.sloi[k], v.rashod_sloev[k]);

    html += zagolovok(QStringLiteral("<br>ЗАЩИТНЫЙ ПОКРОВНЫЙ СЛОЙ"));
    html += stroka(esc(v.pokritie_text) + QStringLiteral(": ") + esc(v.rashod_pokritija));

    html += zagolovok(QStringLiteral("<br>АКСЕССУАРЫ ДЛЯ МОНТАЖА"));
    html += stroka(QStringLiteral("Коэффициент запаса на расход аксессуаров для монтажа: ")
                   + QString::number(v.nastroyki.kt_zapasa_akses));
    html += stroka(QStringLiteral("Клей Corvana:") + esc(itog.rashod_kley_text) + QStringLiteral(" - ")
                   + QString::number(itog.kley) + QStringLiteral(" л"));
    html += stroka(QStringLiteral("Лента Corvana (теплоизоляционная или армированная):") + esc(itog.rashod_lenta_text)
                   + QStringLiteral(" - ") + QString::number(itog.lenta) + QStringLiteral(" м.п."));
    html += stroka(QStringLiteral("Клипсы: ") + QString::number(itog.klipsi) + QStringLiteral(" шт."));

    html += QStringLiteral("</body></html>");
    return html;
}
