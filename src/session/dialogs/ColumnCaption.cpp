#include "session/dialogs/ColumnCaption.h"

#include <QHash>
#include <QStringList>

namespace session {

namespace {

// Words a database name writes without their accent or cut short.
const QHash<QString, QString>& spelledWords() {
    static const QHash<QString, QString> words{
        {QStringLiteral("ACTIVIDAD"), QStringLiteral("Actividad")},
        {QStringLiteral("AMORTIZACION"), QStringLiteral("Amortización")},
        {QStringLiteral("CLASIF"), QStringLiteral("Clasif.")},
        {QStringLiteral("CLASIFICACION"), QStringLiteral("Clasificación")},
        {QStringLiteral("COD"), QStringLiteral("Cód.")},
        {QStringLiteral("CODIGO"), QStringLiteral("Código")},
        {QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción")},
        {QStringLiteral("ECONOMICA"), QStringLiteral("Económica")},
        {QStringLiteral("EMISION"), QStringLiteral("Emisión")},
        {QStringLiteral("EQUIV"), QStringLiteral("Equiv.")},
        {QStringLiteral("GESTION"), QStringLiteral("Gestión")},
        {QStringLiteral("INTERES"), QStringLiteral("Interés")},
        {QStringLiteral("INVERSION"), QStringLiteral("Inversión")},
        {QStringLiteral("NEMOTECNICO"), QStringLiteral("Nemotécnico")},
        {QStringLiteral("OPERACION"), QStringLiteral("Operación")},
        {QStringLiteral("PAIS"), QStringLiteral("País")},
        {QStringLiteral("PARTICIPACION"), QStringLiteral("Participación")},
        {QStringLiteral("PROVISION"), QStringLiteral("Provisión")},
        {QStringLiteral("SIMULTANEA"), QStringLiteral("Simultánea")},
        {QStringLiteral("VALORIZACION"), QStringLiteral("Valorización")},
        {QStringLiteral("VCTO"), QStringLiteral("Vcto.")},
    };
    return words;
}

// Kept in capitals: codes a user knows by their letters.
bool isAcronym(const QString& word) {
    static const QStringList acronyms{QStringLiteral("RUT"), QStringLiteral("RUN"),  QStringLiteral("DV"),
                                      QStringLiteral("TSA"), QStringLiteral("ISIN"), QStringLiteral("CUSIP"),
                                      QStringLiteral("UF"),  QStringLiteral("OMD"),  QStringLiteral("VAR"),
                                      QStringLiteral("P"),   QStringLiteral("ID"),   QStringLiteral("EEFF")};
    return acronyms.contains(word);
}

bool isJoiner(const QString& word) {
    static const QStringList joiners{QStringLiteral("DE"), QStringLiteral("DEL"), QStringLiteral("LA"),
                                     QStringLiteral("EL"), QStringLiteral("EN"),  QStringLiteral("AL"),
                                     QStringLiteral("Y"),  QStringLiteral("A"),   QStringLiteral("POR"),
                                     QStringLiteral("CON")};
    return joiners.contains(word);
}

}  // namespace

QString columnCaption(const QString& name) {
    if (!name.contains(QLatin1Char('_')) && name != name.toUpper())
        return name;
    QStringList words;
    for (const QString& part : name.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        const QString upper = part.toUpper();
        if (upper == QLatin1String("TXT"))
            continue;  // a number kept as text is still that number
        if (const auto spelled = spelledWords().constFind(upper); spelled != spelledWords().cend())
            words << *spelled;
        else if (isAcronym(upper))
            words << upper;
        else if (!words.isEmpty() && isJoiner(upper))
            words << part.toLower();
        else
            words << upper.left(1) + part.mid(1).toLower();
    }
    return words.isEmpty() ? name : words.join(QLatin1Char(' '));
}

}  // namespace session
