#include "reports/export/HtmlSheetParts.h"

#include "reports/export/ExportValueText.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace reports {

CompanyHeading ReadCompanyHeading() {
    CompanyHeading heading;
    bool found = false;
    DM_Identidad_Direccion().Leer_Identidad_Direccion(DM_Variables_Menu().sEmpresa_Usuario,
                                                      DM_Variables_Menu().fItem_Dir_Usuario, heading.name,
                                                      heading.address, heading.place, found);
    return heading;
}

void WriteHtmlStyle(const HtmlLineWriter& line, bool textStyle) {
    const bool point = SessionDecimalSeparator() == QLatin1Char('.');
    line(QStringLiteral("<HTML xmlns:o=\"urn:schemas-microsoft-com:office:office\""));
    line(QStringLiteral("xmlns:x=\"urn:schemas-microsoft-com:office:excel\""));
    line(QStringLiteral(">"));
    line(QStringLiteral("<head>"));
    line(QStringLiteral("<style>"));
    line(QStringLiteral("<!--table"));
    line(point ? QStringLiteral("{mso-displayed-decimal-separator:\"\\.\";")
               : QStringLiteral("{mso-displayed-decimal-separator:\"\\,\";"));
    line(point ? QStringLiteral("mso-displayed-thousand-separator:\"\\,\";}")
               : QStringLiteral("mso-displayed-thousand-separator:\"\\.\";}"));
    if (textStyle) {
        line(QStringLiteral(".text"));
        line(QStringLiteral("{mso-number-format:\"\\@\";/*force text*/}"));
    }
    line(QStringLiteral(".xl25"));
    line(QStringLiteral("{mso-style-parent:style0;"));
    line(QStringLiteral("mso-number-format:\"Short Date\";}"));
    line(QStringLiteral(".xl24"));
    line(QStringLiteral("{mso-style-parent:style0;"));
    line(QStringLiteral("mso-number-format:Standard;}"));
    line(QStringLiteral(".xl32"));
    line(QStringLiteral("{mso-style-parent:style0;"));
    line(QStringLiteral("text-align:left;"));
    line(QStringLiteral("-->"));
    line(QStringLiteral("</style>"));
    line(QStringLiteral("<BODY topmargin=4 leftmargin=0 marginheight=0 marginwidth=0>"));
}

QString HtmlCellText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

void WriteCompanyHeadingLines(const CompanyHeading& heading, const HtmlLineWriter& line) {
    const QString texts[] = {heading.name, heading.address, heading.place};
    for (int i = 0; i < 3; ++i) {
        const QString gap = i == 0 ? QStringLiteral(" ") : QString();
        line(QStringLiteral("<h3>"));
        line(QStringLiteral("<font color=\"#000080\" size=\"1\">") + gap + HtmlCellText(texts[i]));
        line(QStringLiteral("</h3>"));
    }
}

}  // namespace reports
