#include "mortgage_loans/LoanExports.h"

#include <QSet>

#include "core/db/Database.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/EquivalenceRoutines.h"
#include "mortgage_loans/LoanTables.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/FrmConsolidaEmp.h"
#include "session/lookups/DM_Carteras.h"

namespace mortgage_loans {

namespace {

using core::FieldType;

// The four keys of a table of the loan against the valued position d.
QString keys(const QString& alias) { return loanKeyJoin(alias, QStringLiteral("d")); }

void define(core::MemTable& rows, std::initializer_list<std::pair<const char*, FieldType>> fields) {
    rows = core::MemTable();
    for (const auto& [name, type] : fields) rows.addField(QString::fromLatin1(name), type);
}

// The query's column into the row's field of its type; a null stays null.
void copy(core::MemTable& rows, const QString& field, const core::Query& q, int column) {
    if (q.isNull(column)) return;
    switch (rows.fieldType(rows.fieldIndex(field))) {
        case FieldType::Date: rows.setValue(field, q.asDate(column)); break;
        case FieldType::Float: rows.setValue(field, q.asDouble(column)); break;
        default: rows.setValue(field, q.asString(column)); break;
    }
}

QString equivalence(const char* objeto, const QString& codigo, TDateTime fecha) {
    QString equiv;
    EquivalenceRoutines().Busca_Equivalencia(QStringLiteral("SVS-1835"), QString::fromLatin1(objeto), codigo, fecha, equiv);
    return equiv.trimmed();
}

}  // namespace

void masterList(TDateTime fecha, core::MemTable& rows) {
    define(rows, {{"OMD", FieldType::String},           {"emisor", FieldType::String},
                  {"Empresa", FieldType::String},       {"compra", FieldType::String},
                  {"linea", FieldType::Float},          {"RUT", FieldType::String},
                  {"DV", FieldType::String},            {"Nombre", FieldType::String},
                  {"Direccion", FieldType::String},     {"monto_Compra", FieldType::Float},
                  {"Codigo_MH", FieldType::String},     {"nombre_empresa", FieldType::String},
                  {"Rol_Propiedad", FieldType::String}, {"Rol_CBR", FieldType::Float},
                  {"rol_hipoteca", FieldType::String},  {"Nemo_MH_CMF", FieldType::String},
                  {"Tipo_deudor", FieldType::String},   {"Codigo_fin_1", FieldType::String},
                  {"Codigo_Destino_Credito", FieldType::String}, {"Administradora_MH", FieldType::String},
                  {"Codigo_Tipo_Credito", FieldType::String}, {"Tipo_Destino", FieldType::String},
                  {"tasacion_original_UF", FieldType::Float}, {"tasacion_Actual_UF", FieldType::Float},
                  {"Cod_Comuna", FieldType::String},    {"Nombre_Comuna", FieldType::String},
                  {"Cod_Ciudad", FieldType::String},    {"Nombre_Ciudad", FieldType::String},
                  {"fecha_tasacion", FieldType::Date},  {"relacionado", FieldType::String},
                  {"Tipo_MH", FieldType::String},       {"endoso", FieldType::String}});
    const auto appraisal = [](const char* alias, const char* pick) {
        const QString b = QString::fromLatin1(alias);
        return QStringLiteral(" JOIN YQ_TRA_OMD_TAS_BRAIZ ") + b + QStringLiteral(" ON ") + keys(b) + QStringLiteral(" AND ") +
               b + QStringLiteral(".Fecha_Desde = (SELECT ") + QString::fromLatin1(pick) +
               QStringLiteral("(x.Fecha_Desde) FROM YQ_TRA_OMD_TAS_BRAIZ x WHERE x.Empresa = d.Empresa AND"
                              " x.Transaccion = d.Transaccion AND x.Folio_Interno = d.Folio_Interno AND"
                              " x.Item_Omd = d.Item_Omd AND x.Fecha_Desde < :fecha)");
    };
    core::Query q = programDb().query();
    q.prepare(QStringLiteral(
                  "SELECT d.Empresa, d.Folio_Interno, d.Item_Omd, n.Codigo_Identidad, a.Credencial, a.Nombre_Deudor,"
                  " a.Direccion, c.Valor_Invertido_MC, a.Codigo_Externo, p.Razon_Social_Pat, a.Rol_Inscripcion, h.CRB,"
                  " a.Fecha_Escritura, a.Correlativo_Anual, c.Emisor, a.Tipo_Deudor, a.Tipo_Credito, a.Finalidad,"
                  " a.Administradora, a.Tipo_Vivienda, o.Tasacion_1, u.Tasacion_1, a.Ub_Geografica, g.Descripcion,"
                  " g.IN__COD_DESC_DIVIS, k.Descripcion, u.Fecha_Desde, a.Endoso"
                  " FROM YQ_RES_MERCADO d"
                  " JOIN YQ_TRA_OMD_DAT_BRAIZ a ON ") +
              keys(QStringLiteral("a")) + QStringLiteral(" JOIN YQ_TRA_OMD_DET_RF c ON ") + keys(QStringLiteral("c")) +
              QStringLiteral(" JOIN YQ_FIN_NEM_RFIJA n ON n.Codigo_Nemotecnico = c.Nemotecnico AND n.Fecha_Vig ="
                             " (SELECT MAX(y.Fecha_Vig) FROM YQ_FIN_NEM_RFIJA y WHERE y.Codigo_Nemotecnico = c.Nemotecnico)") +
              appraisal("o", "MIN") + appraisal("u", "MAX") +
              QStringLiteral(" LEFT JOIN YQ_SYS_IDENTIDAD p ON p.Codigo_Identidad = d.Empresa"
                             " LEFT JOIN YQ_SYS_DESC_GEO g ON g.Cod_Desc_Division = a.Ub_Geografica"
                             " LEFT JOIN YQ_SYS_DESC_GEO k ON k.Cod_Desc_Division = g.IN__COD_DESC_DIVIS"
                             " LEFT JOIN YQ_TRA_OMD_ADI_BRAIZ h ON ") +
              keys(QStringLiteral("h")) +
              QStringLiteral(" WHERE d.Fecha_Cierre = :fecha AND d.Instrumento = 'MH'"
                             " ORDER BY d.Empresa, d.Folio_Interno, d.Item_Omd"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.exec();
    while (q.next()) {
        const QString folio = q.asString(1).trimmed();
        const double item = q.asDouble(2);
        const QString credencial = q.asString(4);
        const bool ten = credencial.size() == 10;
        const QString tipoDeudor = q.asString(15).trimmed();
        const TDateTime escritura = q.asDate(12);
        int year = 0, month = 0, day = 0;
        if (escritura != core::kNullDate) core::DecodeDate(escritura, year, month, day);
        rows.append();
        rows.setValue(QStringLiteral("OMD"), folio + QLatin1Char('-') + QString::number(item, 'g', 15));
        rows.setValue(QStringLiteral("emisor"), q.asString(3).trimmed());
        rows.setValue(QStringLiteral("Empresa"), q.asString(0).trimmed());
        rows.setValue(QStringLiteral("compra"), folio);
        rows.setValue(QStringLiteral("linea"), item);
        rows.setValue(QStringLiteral("RUT"), credencial.mid(0, ten ? 8 : 7));
        rows.setValue(QStringLiteral("DV"), credencial.mid(ten ? 9 : 8, 1));
        rows.setValue(QStringLiteral("Nombre"), q.asString(5));
        rows.setValue(QStringLiteral("Direccion"), q.asString(6));
        rows.setValue(QStringLiteral("monto_Compra"), q.asDouble(7));
        rows.setValue(QStringLiteral("Codigo_MH"), q.asString(8));
        rows.setValue(QStringLiteral("nombre_empresa"), q.asString(9));
        rows.setValue(QStringLiteral("Rol_Propiedad"), q.asString(10));
        copy(rows, QStringLiteral("Rol_CBR"), q, 11);
        rows.setValue(QStringLiteral("rol_hipoteca"), QString(5, u' '));
        rows.setValue(QStringLiteral("Nemo_MH_CMF"),
                      QStringLiteral("MH%1%2%3").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'))
                              .arg(qRound64(q.asDouble(13)), 4, 10, QLatin1Char('0')) +
                          equivalence("IDENTIDAD", q.asString(14).trimmed(), fecha));
        rows.setValue(QStringLiteral("Tipo_deudor"), tipoDeudor == u"A" || tipoDeudor == u"B" ? QStringLiteral("N") : QStringLiteral("J"));
        rows.setValue(QStringLiteral("Codigo_fin_1"), equivalence("FIN1", q.asString(16).trimmed(), fecha));
        rows.setValue(QStringLiteral("Codigo_Destino_Credito"), q.asString(17));
        rows.setValue(QStringLiteral("Administradora_MH"), q.asString(18));
        rows.setValue(QStringLiteral("Codigo_Tipo_Credito"), q.asString(19));
        rows.setValue(QStringLiteral("Tipo_Destino"), q.asString(16));
        rows.setValue(QStringLiteral("tasacion_original_UF"), q.asDouble(20));
        rows.setValue(QStringLiteral("tasacion_Actual_UF"), q.asDouble(21));
        rows.setValue(QStringLiteral("Cod_Comuna"), q.asString(22));
        rows.setValue(QStringLiteral("Nombre_Comuna"), q.asString(23));
        rows.setValue(QStringLiteral("Cod_Ciudad"), q.asString(24));
        rows.setValue(QStringLiteral("Nombre_Ciudad"), q.asString(25));
        copy(rows, QStringLiteral("fecha_tasacion"), q, 26);
        rows.setValue(QStringLiteral("relacionado"), tipoDeudor == u"A" || tipoDeudor == u"C" ? QStringLiteral("NO") : QStringLiteral("SI"));
        rows.setValue(QStringLiteral("Tipo_MH"), QString(4, u' '));
        rows.setValue(QStringLiteral("endoso"), q.asString(27));
        rows.post();
    }
}

void annexList(TDateTime fecha, bool consolida, const QString& cartera, core::MemTable& rows) {
    define(rows, {{"Cartera", FieldType::String},          {"Emisor", FieldType::String},
                  {"Folio_Interno", FieldType::String},    {"Item_OMD", FieldType::Float},
                  {"Nombre_Deudor", FieldType::String},    {"Valor_Nominal", FieldType::Float},
                  {"Valor_Pte_MC_Cpa", FieldType::Float},  {"Valor_Pte_MC_Mdo", FieldType::Float},
                  {"Credencial", FieldType::String},       {"Ub_Geografica", FieldType::String},
                  {"Direccion", FieldType::String},        {"Tipo_Vivienda", FieldType::String},
                  {"Rol_Inscripcion", FieldType::String},  {"Codigo_Externo", FieldType::String},
                  {"Tasacion_1", FieldType::Float},        {"Observacion_1", FieldType::String},
                  {"Tasacion_2", FieldType::Float},        {"Observacion_2", FieldType::String},
                  {"Moneda_Tas", FieldType::String},       {"Fecha_Desde", FieldType::Date},
                  {"Tasacion_1_MC", FieldType::Float},     {"Tasacion_2_MC", FieldType::Float},
                  {"Valor_Par_UM", FieldType::Float},      {"Valor_Par_MC", FieldType::Float},
                  {"Tipo_Deudor", FieldType::String},      {"Tipo_Credito", FieldType::String},
                  {"Finalidad", FieldType::String},        {"Fecha_Escritura", FieldType::Date},
                  {"Correlativo_Anual", FieldType::Float}, {"Pais", FieldType::String},
                  {"Ciudad", FieldType::String},           {"Administradora", FieldType::String},
                  {"descripcion", FieldType::String},      {"Fecha_Operacion", FieldType::Date},
                  {"Fecha_Vcto", FieldType::Date},         {"Folio", FieldType::Float},
                  {"Folja", FieldType::Float},             {"Fecha_Inscripcion", FieldType::Date},
                  {"Fecha_Dominio", FieldType::Date},      {"Region", FieldType::String},
                  {"Endoso", FieldType::String}});
    // One select: the appraisal in force at the date with the latest start, or none when the loan
    // has no appraisal at all; a loan whose appraisals are all out of force is left out.
    const QString sql = QStringLiteral(
        "SELECT c.Cartera, c.Emisor, d.Folio_Interno, d.Item_Omd, a.Nombre_Deudor, d.Valor_Nominal, d.Valor_Pte_MC_Cpa,"
        " d.Valor_Pte_MC_Mdo, a.Credencial, a.Ub_Geografica, a.Direccion, a.Tipo_Vivienda, a.Rol_Inscripcion,"
        " a.Codigo_Externo, b.Tasacion_1, b.Observacion_1, b.Tasacion_2, b.Observacion_2, b.Moneda_Tas, b.Fecha_Desde,"
        " d.Valor_Par_UM, d.Valor_Par_MC, a.Tipo_Deudor, a.Tipo_Credito, a.Finalidad, a.Fecha_Escritura,"
        " a.Correlativo_Anual, g.DESC_PAIS, f.Descripcion, a.Administradora, e.Descripcion, d.Fecha_Operacion,"
        " d.Fecha_Vcto, h.Folio, h.Folja, h.Fecha_Inscripcion, h.Fecha_Dominio, j.Descripcion, a.Endoso, d.Empresa,"
        " d.Cartera"
        " FROM YQ_RES_MERCADO d"
        " JOIN YQ_TRA_OMD_DAT_BRAIZ a ON ") + keys(QStringLiteral("a")) +
        QStringLiteral(" JOIN YQ_TRA_OMD_DET_RF c ON ") + keys(QStringLiteral("c")) +
        QStringLiteral(" LEFT JOIN YQ_TRA_OMD_TAS_BRAIZ b ON ") + keys(QStringLiteral("b")) +
        QStringLiteral(" AND b.Fecha_Desde = (SELECT MAX(x.Fecha_Desde) FROM YQ_TRA_OMD_TAS_BRAIZ x WHERE"
                       " x.Empresa = d.Empresa AND x.Transaccion = d.Transaccion AND x.Folio_Interno = d.Folio_Interno"
                       " AND x.Item_Omd = d.Item_Omd AND x.Fecha_Desde <= :fecha"
                       " AND (x.Fecha_Hasta IS NULL OR x.Fecha_Hasta >= :fecha))"
                       " LEFT JOIN YQ_TRA_OMD_ADI_BRAIZ h ON ") + keys(QStringLiteral("h")) +
        QStringLiteral(" LEFT JOIN YQ_SYS_DESC_GEO e ON e.TIPO_DIVISION = 'COMUNA' AND e.Cod_Desc_Division = a.Ub_Geografica"
                       " LEFT JOIN YQ_SYS_DESC_GEO f ON f.TIPO_DIVISION = 'CIUDAD' AND f.Cod_Desc_Division = e.IN__COD_DESC_DIVIS"
                       " LEFT JOIN YQ_SYS_DESC_GEO j ON j.TIPO_DIVISION = 'REGION' AND j.Cod_Desc_Division = f.IN__COD_DESC_DIVIS"
                       " LEFT JOIN YQ_SYS_PAIS g ON g.Cod_Pais = e.Cod_Pais"
                       " WHERE d.Fecha_Cierre = :fecha") +
        (consolida ? QString() : QStringLiteral(" AND d.Cartera = :CARTERA")) +
        QStringLiteral(" AND (b.Fecha_Desde IS NOT NULL OR NOT EXISTS (SELECT 1 FROM YQ_TRA_OMD_TAS_BRAIZ z WHERE"
                       " z.Empresa = d.Empresa AND z.Transaccion = d.Transaccion AND z.Folio_Interno = d.Folio_Interno"
                       " AND z.Item_Omd = d.Item_Omd))"
                       " ORDER BY c.Cartera, c.Emisor, a.Nombre_Deudor");
    core::Query q = programDb().query();
    q.prepare(sql);
    q.bindDate(QStringLiteral(":fecha"), fecha);
    if (!consolida) q.bind(QStringLiteral(":CARTERA"), cartera.trimmed());
    q.exec();
    QSet<QString> chosen;
    if (consolida)
        for (const session::CompanyPortfolio& pair : session::runPairs())
            chosen.insert(pair.empresa.trimmed() + QLatin1Char('|') + pair.cartera.trimmed());
    QHash<QString, QString> currencies;
    while (q.next()) {
        if (consolida && !chosen.contains(q.asString(39).trimmed() + QLatin1Char('|') + q.asString(40).trimmed())) continue;
        const QString rowCartera = q.asString(0).trimmed();
        // The portfolio is looked up under the user's company, whatever the row's.
        if (!currencies.contains(rowCartera)) {
            QString descripcion, identidad, moneda, prorrateo;
            bool found = false;
            DM_Carteras().Leer_Cartera(DM_Variables_Menu().sEmpresa_Usuario, rowCartera, descripcion, identidad, moneda,
                                       prorrateo, found);
            currencies.insert(rowCartera, found ? moneda.trimmed() : QString());
        }
        const QString monedaCartera = currencies.value(rowCartera);
        const bool appraised = !q.isNull(19);
        const QString monedaTas = appraised ? q.asString(18) : QString(14, u' ');
        const auto inPortfolioCurrency = [&](double amount) {
            if (monedaTas.trimmed().isEmpty()) return 0.0;
            double result = 0;
            QString modulo, error;
            bool ok = false;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaTas.trimmed(), monedaCartera, QStringLiteral("BC"), fecha,
                                                        amount, result, modulo, error, ok);
            return ok ? result : 0.0;
        };
        rows.append();
        for (int i = 0; i <= 13; ++i) copy(rows, rows.fieldName(i), q, i);
        rows.setValue(QStringLiteral("Tasacion_1"), appraised ? q.asDouble(14) : 0.0);
        rows.setValue(QStringLiteral("Observacion_1"), appraised ? q.asString(15) : QString(60, u' '));
        rows.setValue(QStringLiteral("Tasacion_2"), appraised ? q.asDouble(16) : 0.0);
        rows.setValue(QStringLiteral("Observacion_2"), appraised ? q.asString(17) : QString(60, u' '));
        rows.setValue(QStringLiteral("Moneda_Tas"), monedaTas);
        copy(rows, QStringLiteral("Fecha_Desde"), q, 19);
        rows.setValue(QStringLiteral("Tasacion_1_MC"), appraised ? inPortfolioCurrency(q.asDouble(14)) : 0.0);
        rows.setValue(QStringLiteral("Tasacion_2_MC"), appraised ? inPortfolioCurrency(q.asDouble(16)) : 0.0);
        for (int i = 20; i <= 38; ++i) copy(rows, rows.fieldName(i + 2), q, i);
        rows.post();
    }
}

}  // namespace mortgage_loans
