#include "session/dialogs/Frm_AyudaCierres.h"

#include "core/Strings.h"
#include "core/db/InList.h"
#include "session/dialogs/TFrmBusqueda.h"

namespace Frm_AyudaCierres {

namespace {

struct Closing {
    QString empresa;
    TDateTime cierre = 0;
    TDateTime anterior = 0;
    TDateTime inicio = 0;
    QString tipo;
    QString moneda;
};

// The distinct closings of the parts (1 to 5), of the company when given, of the listed types when
// any. Each part reads both tables of its pair.
std::optional<Closing> pickClosing(const QList<int>& parts, const QString& company, bool showCompany,
                                   const QStringList& types) {
    if (parts.isEmpty()) {
        return std::nullopt;
    }
    session::SearchQuery search;
    search.caption = QStringLiteral("Fechas Cierre Procesos GAAP");
    search.dateColumns = {QStringLiteral("Fecha_de_cierre"), QStringLiteral("Fecha_cierre_anterior"),
                        QStringLiteral("Fecha_Inicio_anterior")};
    // Every part takes its own copy of the parameters: not every driver takes a name twice.
    QStringList selects;
    for (int part : parts) {
        for (const QString& table : {QStringLiteral("YQ_GAAP_DPART%1"), QStringLiteral("YQ_GAAP_DAPART%1")}) {
            const QString tag = QString::number(selects.size());
            QString select = QStringLiteral(
                                 "SELECT %1 Fecha_de_cierre, Fecha_cierre_anterior, Fecha_Inicio_anterior,"
                                 " Tipo_conversion, CASE WHEN Tipo_conversion = 'Moneda_Conversion'"
                                 " THEN Moneda_conversion ELSE NULL END AS Moneda_conversion FROM %2 WHERE 1 = 1")
                                 .arg(showCompany ? QStringLiteral("Empresa,") : QString(), table.arg(part));
            if (!company.isEmpty()) {
                select += QStringLiteral(" AND Empresa = :Empresa") + tag;
                search.params.append({QStringLiteral(":Empresa") + tag, company});
            }
            if (!types.isEmpty()) {
                const core::InList typeList = core::makeInList(QStringLiteral("tipo") + tag + QLatin1Char('_'), types);
                select += QStringLiteral(" AND Tipo_conversion IN ") + typeList.sql;
                search.params.append(typeList.params);
            }
            selects.append(select);
        }
    }
    const int first = showCompany ? 2 : 1;
    search.sql = selects.join(QStringLiteral(" UNION ")) +
               QStringLiteral(" ORDER BY %1%2 DESC, %3 DESC, %4 DESC, %5, %6")
                   .arg(showCompany ? QStringLiteral("1, ") : QString())
                   .arg(first)
                   .arg(first + 1)
                   .arg(first + 2)
                   .arg(first + 3)
                   .arg(first + 4);

    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row.has_value()) {
        return std::nullopt;
    }
    const QVariantList& r = *row;
    const int at = showCompany ? 1 : 0;
    auto day = [&r](int i) { return r.value(i).isNull() ? 0.0 : r.value(i).toDouble(); };
    return Closing{showCompany ? core::Trim(r.value(0).toString()) : QString(),
                   day(at),
                   day(at + 1),
                   day(at + 2),
                   core::Trim(r.value(at + 3).toString()),
                   core::Trim(r.value(at + 4).toString())};
}

void give(const Closing& closing, TDateTime& dFecha_Cierre, TDateTime& dFecha_Cierre_Anterior,
          TDateTime& dFecha_Inicio_Cierre_Anterior, QString& sTipo_Conversion, QString& sMoneda_Conversion) {
    dFecha_Cierre = closing.cierre;
    dFecha_Cierre_Anterior = closing.anterior;
    dFecha_Inicio_Cierre_Anterior = closing.inicio;
    sTipo_Conversion = closing.tipo;
    sMoneda_Conversion = closing.moneda;
}

}  // namespace

bool Leer_FechaCierreGAAP(QString& sEmpresa, TDateTime& dFecha_Cierre, TDateTime& dFecha_Cierre_Anterior,
                          TDateTime& dFecha_Inicio_Cierre_Anterior, QString& sTipo_Conversion,
                          QString& sMoneda_Conversion, bool bParte1, bool bParte2, bool bParte3,
                          bool bParte4, bool bParte5) {
    Q_UNUSED(bParte2);
    QList<int> parts;
    if (bParte1) {
        parts.append(1);
    }
    if (bParte3) {
        parts.append({2, 3});
    }
    if (bParte4) {
        parts.append(4);
    }
    if (bParte5) {
        parts.append(5);
    }
    const std::optional<Closing> closing = pickClosing(parts, core::Trim(sEmpresa), true, {});
    if (!closing.has_value()) {
        return false;
    }
    sEmpresa = closing->empresa;
    give(*closing, dFecha_Cierre, dFecha_Cierre_Anterior, dFecha_Inicio_Cierre_Anterior, sTipo_Conversion,
         sMoneda_Conversion);
    return true;
}

bool Leer_FechaCierreGAAP_Sin_Empresa(TDateTime& dFecha_Cierre, TDateTime& dFecha_Cierre_Anterior,
                                      TDateTime& dFecha_Inicio_Cierre_Anterior, QString& sTipo_Conversion,
                                      QString& sMoneda_Conversion, bool bParte1, bool bParte2, bool bParte3,
                                      bool bParte4, bool bParte5, const QStringList& sTipos_Conversion) {
    QList<int> parts;
    const bool flags[] = {bParte1, bParte2, bParte3, bParte4, bParte5};
    for (int n = 0; n < 5; ++n) {
        if (flags[n]) {
            parts.append(n + 1);
        }
    }
    const std::optional<Closing> closing = pickClosing(parts, QString(), false, sTipos_Conversion);
    if (!closing.has_value()) {
        return false;
    }
    give(*closing, dFecha_Cierre, dFecha_Cierre_Anterior, dFecha_Inicio_Cierre_Anterior, sTipo_Conversion,
         sMoneda_Conversion);
    return true;
}

}  // namespace Frm_AyudaCierres
