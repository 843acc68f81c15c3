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

QString tiporazmer_v_mm(const ins_structure &sloy)
{
    if (sloy.ins_diametr > 0)
        return QString::number(sloy.ins_tolshina * 1000) + QStringLiteral("x") + QString::number(sloy.ins_diametr * 1000);
    return QString::number(sloy.ins_tolshina * 1000);
}

QString html_itogov(const itogi_vhod &v)
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
        "p, li { white-space: pre-wrap; }"
        "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; font-style:normal;\">");

    html += zagolovok(QStringLiteral("ТЕПЛОИЗОЛЯЦИЯ"));
    html += stroka(QStringLiteral("Расчетная толщиная теплоизоляционного слоя: ") + esc(v.tolshina_text)
                   + QStringLiteral(" мм"));
    html += stroka(QStringLiteral("Коэффициент запаса на расход теплоизоляции и покрытия: ")
                   + QString::number(v.kt_zapasa_ti_pokr));
    if (!v.sloi[0].ins_name.isEmpty())
        html += stroka_sloya(QStringLiteral("Внутренний слой: "), v.sloi[0], v.rashod_sloev[0]);
    if (!v.sloi[1].ins_name.isEmpty())
        html += stroka_sloya(QStringLiteral("Средний слой: "), v.sloi[1], v.rashod_sloev[1]);
    if (!v.sloi[2].ins_name.isEmpty())
        html += stroka_sloya(QStringLiteral("Наружний слой: "), v.sloi[2], v.rashod_sloev[2]);

    html += zagolovok(QStringLiteral("<br>ЗАЩИТНЫЙ ПОКРОВНЫЙ СЛОЙ"));
    html += stroka(esc(v.pokritie_text) + QStringLiteral(": ") + esc(v.rashod_pokritija));

    html += zagolovok(QStringLiteral("<br>АКСЕССУАРЫ ДЛЯ МОНТАЖА"));
    html += stroka(QStringLiteral("Коэффициент запаса на расход аксессуаров для монтажа: ")
                   + QString::number(v.kt_zapasa_akses));
    html += stroka(QStringLiteral("Клей Corvana:") + esc(v.rashod_kley_text) + QStringLiteral(" - ")
                   + QString::number(v.kley) + QStringLiteral(" л"));
    html += stroka(QStringLiteral("Лента Corvana (теплоизоляционная или армированная):") + esc(v.rashod_lenta_text)
                   + QStringLiteral(" - ") + QString::number(v.lenta) + QStringLiteral(" м.п."));
    html += stroka(QStringLiteral("Клипсы: ") + QString::number(v.klipsi) + QStringLiteral(" шт."));

    html += QStringLiteral("</body></html>");
    return html;
}
