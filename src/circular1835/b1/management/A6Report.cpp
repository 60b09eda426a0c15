// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b1/management/A6Report.h"

#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/LocalSql.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "investments/comun/CurrentCoupon.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1835 {

namespace {

using core::FieldType;

const QString kCaption = QStringLiteral(" Equivalencia(SVS-1835)");

// The calculated fields, in the order of YQ_GESTION_B1 after the query's own.
const std::initializer_list<std::pair<const char*, FieldType>> kCalculated{
    {"Moneda_Equiv", FieldType::String},        {"Provision_UM", FieldType::Float},
    {"Valor_Final_MC", FieldType::Float},       {"Valor_Final_UM", FieldType::Float},
    {"Valor_Retasacion", FieldType::Float},     {"Provision_MC", FieldType::Float},
    {"Nro_cuotas_Impagas", FieldType::Float},   {"Fecha_Retasacion", FieldType::Date},
    {"Dividendo_Impago_MC", FieldType::Float},  {"Dividendo_Impago_UM", FieldType::Float},
    {"Codigo_Agencia", FieldType::String},      {"Nemotecnico_MH", FieldType::String},
    {"Rol", FieldType::String},                 {"Comuna", FieldType::String},
    {"Valor_Par_MC", FieldType::Float},         {"Emisor_Equiv", FieldType::String},
    {"Nemotecnico_Txt", FieldType::String},     {"Tipo_Credito", FieldType::String},
    {"Nro_Cuotas", FieldType::Float},           {"Nro_Cuotas_Pagadas", FieldType::Float},
    {"Valor_Retasacion_MC", FieldType::Float},  {"Saldo_Insoluto", FieldType::Float},
    {"Relacion_Deuda_Garantia", FieldType::Float}, {"Morosidad_Dias", FieldType::Float},
    {"Deuda_Vigente", FieldType::Float},        {"Porcentaje_Prepago", FieldType::Float}};

// YQ_GESTION_B1's columns after Fecha_Proceso, in its order, with the width of its texts (0: no text).
struct StoredColumn {
    const char* name;
    int width;
};
const StoredColumn kStored[] = {
    {"Folio_interno", 20},
    {"Item_OMD", 0},
    {"Moneda_Equiv", 15},
    {"Tasa_Mercado", 0},
    {"Provision_UM", 0},
    {"Valor_Final_MC", 0},
    {"Valor_Final_UM", 0},
    {"Valor_Retasacion", 0},
    {"Provision_MC", 0},
    {"Nro_cuotas_Impagas", 0},
    {"Valor_Pte_MC_Cpa", 0},
    {"Fecha_Retasacion", 0},
    {"Dividendo_Impago_MC", 0},
    {"Dividendo_Impago_UM", 0},
    {"Nemotecnico", 30},
    {"Codigo_Agencia", 5},
    {"Nemotecnico_MH", 30},
    {"Rol", 11},
    {"Comuna", 10},
    {"Por_Valor_Par_Cpa", 0},
    {"Valor_Par_MC", 0},
    {"Fecha_Compra", 0},
    {"Emisor_Equiv", 10},
    {"Nemotecnico_Txt", 30},
    {"Transaccion", 10},
    {"Instrumento", 10},
    {"Cartera", 10},
    {"Emisor", 10},
    {"Serie", 30},
    {"Empresa", 10},
    {"Moneda_Instrum", 15},
    {"Tasa_Emision", 0},
    {"Fecha_Emision", 0},
    {"Tipo_Instrum", 1},
    {"Valor_Final_SVS_UM", 0},
    {"Valor_Final_SVS_MC", 0},
    {"Moneda_Operacion", 15},
    {"Tipo_Credito", 60},
    {"Nro_Cuotas", 0},
    {"Nro_Cuotas_Pagadas", 0},
    {"Valor_Nominal", 0},
    {"Credencial", 20},
    {"Valor_Par_UM", 0},
    {"Moneda_Tas", 15},
    {"Valor_Retasacion_MC", 0},
    {"Fecha_Vencimiento", 0},
    {"Fecha_de_Pago", 0},
    {"Tipo_nominales", 1},
    {"Saldo_Insoluto", 0},
    {"Relacion_Deuda_Garantia", 0},
    {"Morosidad_Dias", 0},
    {"Deuda_Vigente", 0},
    {"Porcentaje_Prepago", 0},
};

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

// The appraisal currency of each loan item valid at the date, for this run only.
void gatherAppraisalCurrencies(qint64 pid, TDateTime fecha) {
    core::Query del = db().query();
    del.prepare(QStringLiteral("DELETE FROM YQ_TMP_MONEDA_TAS WHERE Pid = :pid"));
    del.bind(QStringLiteral(":pid"), pid);
    del.exec();
    core::Query ins = db().query();
    ins.prepare(QStringLiteral(
        "INSERT INTO YQ_TMP_MONEDA_TAS (Pid, Fecha_Cierre, Empresa, Transaccion, Folio_Interno, Item_Omd, Moneda_Tas)"
        " SELECT :pid, :fecha, t.Empresa, t.Transaccion, t.Folio_Interno, t.Item_Omd, t.Moneda_Tas"
        " FROM YQ_TRA_OMD_TAS_BRAIZ t WHERE t.Fecha_Desde = (SELECT MAX(u.Fecha_Desde) FROM YQ_TRA_OMD_TAS_BRAIZ u"
        " WHERE u.Empresa = t.Empresa AND u.Transaccion = t.Transaccion AND u.Folio_Interno = t.Folio_Interno"
        " AND u.Item_Omd = t.Item_Omd AND u.Fecha_Desde <= :fecha2"
        " AND (u.Fecha_Hasta >= :fecha3 OR u.Fecha_Hasta IS NULL))"));
    ins.bind(QStringLiteral(":pid"), pid);
    ins.bind(QStringLiteral(":fecha"), core::ToQDate(fecha));
    ins.bind(QStringLiteral(":fecha2"), core::ToQDate(fecha));
    ins.bind(QStringLiteral(":fecha3"), core::ToQDate(fecha));
    ins.exec();
}

core::MemTable readA6Rows(const B1ManagementSelection& s) {
    core::Params params{{QStringLiteral(":fecha"), core::ToQDate(s.fechaCierre)}, {QStringLiteral(":pid"), s.pid}};
    QString sql = QStringLiteral(
        "SELECT m.Folio_Interno AS Folio_interno, m.Item_Omd AS Item_OMD, b.Tasa_Mercado, m.Valor_Pte_MC_Cpa,"
        " m.Nemotecnico, m.Por_Valor_Par_Cpa, d.Fecha_Operacion AS Fecha_Compra, m.Transaccion, m.Instrumento,"
        " m.Cartera, m.Emisor, m.Serie, m.Empresa, m.Moneda_Instrum, m.Tasa_Emision, m.Fecha_Emision, b.Tipo_Instrum,"
        " m.Valor_Final_SVS_UM, m.Valor_Final_SVS_MC, d.Moneda_Operacion, m.Valor_Nominal, k.Credencial,"
        " m.Valor_Par_UM, t.Moneda_Tas, m.Fecha_Vcto AS Fecha_Vencimiento, d.Fecha_de_Pago, b.Tipo_Nominales AS Tipo_nominales"
        " FROM YQ_RES_MERCADO m"
        " JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = m.Empresa AND b.Transaccion = m.Transaccion"
        " AND b.Folio_Interno = m.Folio_Interno AND b.Item_Omd = m.Item_Omd"
        " JOIN YQ_TRA_OMD d ON d.Empresa = m.Empresa AND d.Transaccion = m.Transaccion AND d.Folio_Interno = m.Folio_Interno"
        " LEFT JOIN YQ_TMP_MONEDA_TAS t ON t.Pid = :pid AND t.Empresa = m.Empresa AND t.Transaccion = m.Transaccion"
        " AND t.Folio_Interno = m.Folio_Interno AND t.Item_Omd = m.Item_Omd"
        " LEFT JOIN YQ_TRA_OMD_DAT_BRAIZ k ON k.Empresa = m.Empresa AND k.Transaccion = m.Transaccion"
        " AND k.Folio_Interno = m.Folio_Interno AND k.Item_Omd = m.Item_Omd"
        " WHERE m.Fecha_Cierre = :fecha AND (m.Comprometido <> 'I' OR m.Comprometido IS NULL)"
        " AND m.Instrumento IN (SELECT e.Codigo_Sistema FROM YQ_SYS_EQUIVALEN e WHERE e.Codigo_Proceso = 'SVS-1835'"
        " AND e.Codigo_Objeto = 'INSTRUM' AND e.Codigo_Equiv = 'MH')");
    appendB1ReportScope(s, QStringLiteral("m"), sql, params);
    // The instrument filter does not narrow this report.
    s.appendLikes(sql, params, QStringLiteral("m"), QStringLiteral("f_"), false);
    sql += QStringLiteral(" ORDER BY m.Emisor, m.Folio_Interno, m.Item_Omd");
    const core::MemTable read = core::selectFrom(db().handle(), sql, params);
    core::MemTable rows(QStringLiteral("Qry_A6"));
    rows.copyStructureFrom(read);
    for (const auto& [name, type] : kCalculated)
        if (rows.fieldIndex(QString::fromLatin1(name)) < 0) rows.addField(QString::fromLatin1(name), type);
    for (int r : read.rows()) {
        rows.append();
        for (int f = 0; f < read.fieldCount(); ++f) rows.field(f).setValue(read.at(r, f).value());
        rows.post();
    }
    return rows;
}

QString equivalence(const char* objeto, const QString& codigo, TDateTime fecha, bool& found) {
    QString equiv;
    found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QString::fromLatin1(objeto), codigo.trimmed(),
                                                fecha, equiv, found);
    return found ? equiv.trimmed() : QString();
}

QString formatted(double value, int digits) {
    return QStringLiteral("%1").arg(std::llround(value), digits, 10, QLatin1Char('0'));
}

// The row's roll and district, credit type: the user's company's registers.
void registerFields(core::MemTable& rows) {
    const core::Params key{{QStringLiteral(":e"), DM_Variables_Menu().sEmpresa_Usuario},
                           {QStringLiteral(":t"), rows.asString(QStringLiteral("Transaccion"))},
                           {QStringLiteral(":f"), rows.asString(QStringLiteral("Folio_interno"))},
                           {QStringLiteral(":i"), rows.asFloat(QStringLiteral("Item_OMD"))}};
    core::Query q = db().query();
    q.prepare(QStringLiteral("SELECT Rol, Comuna FROM YQ_SUP_BRAIZ WHERE Empresa = :e AND Transaccion = :t"
                             " AND Folio_Interno = :f AND Item_Omd = :i"));
    q.bindAll(key);
    q.exec();
    const bool found = q.next();
    rows.setValue(QStringLiteral("Rol"), found ? q.asString(0) : QString());
    rows.setValue(QStringLiteral("Comuna"), found ? q.asString(1) : QString());
    core::Query c = db().query();
    c.prepare(QStringLiteral("SELECT d.Desc_Detail FROM YQ_TRA_OMD_DAT_BRAIZ k JOIN YQ_SYS_COD_DET d"
                             " ON d.Cod_General = 'TIPCRE' AND d.Cod_Detail = k.Tipo_Credito"
                             " WHERE k.Empresa = :e AND k.Transaccion = :t AND k.Folio_Interno = :f AND k.Item_Omd = :i"));
    c.bindAll(key);
    c.exec();
    rows.setValue(QStringLiteral("Tipo_Credito"), c.next() ? c.asString(0) : QString());
}

struct LoanFigures {
    TReg_descriptor descriptor;
    double cuponesVencidos = 0;
};

// The descriptor and the coupons due at the date; each failure is told and ends the step.
void coupons(const core::MemTable& rows, TDateTime fecha, LoanFigures& out) {
    const auto text = [&](const char* f) { return rows.asString(QString::fromLatin1(f)).trimmed(); };
    QString modulo, mensaje;
    bool ok = true;
    Valoriza_General::Carga_RegDes(text("Tipo_Instrum"), text("Nemotecnico"), text("Emisor"), text("Instrumento"),
                                   text("Serie"), text("Moneda_Instrum"), rows.asFloat(QStringLiteral("Tasa_Emision")),
                                   out.descriptor, modulo, mensaje, ok);
    if (!ok) {
        core::ui().information(modulo, mensaje);
        return;
    }
    TRegFormulaPAR par;
    TRegFormulaTIR tir;
    bool formulas = true;
    QString ignored, ignoredModule;
    // A formula that cannot be read leaves its parameters empty; the table says whether it matters.
    DM_FuncionesMemory().carga_parametros_formulas_Mem(out.descriptor.COD_CALC_PAR_D, out.descriptor.COD_CALC_TIR_D,
                                                       par, formulas, ignored, ignoredModule, tir);
    TArray_Mem_Desarr table;
    TRegistro_Fechas fechas;
    QString metodo;
    TDateTime vencimiento = rows.asDate(QStringLiteral("Fecha_Vencimiento"));
    ok = true;
    Valoriza_General::Carga_TabDesarr(text("Tipo_Instrum"), text("Emisor"), text("Instrumento"), text("Serie"),
                                      text("Nemotecnico"), text("Tipo_nominales"),
                                      rows.asFloat(QStringLiteral("Valor_Nominal")),
                                      rows.asFloat(QStringLiteral("Tasa_Emision")),
                                      rows.asDate(QStringLiteral("Fecha_Emision")), vencimiento, fecha,
                                      out.descriptor.TASA_VALOR_PAR, false, table, out.descriptor, fechas, metodo, par,
                                      modulo, mensaje, ok);
    if (!ok) {
        core::ui().information(modulo, mensaje);
        return;
    }
    int cupon = 0;
    ok = true;
    coupon_table::Cupon_Vigente(table, out.descriptor, fecha, false, cupon, modulo, mensaje, ok);
    if (!ok) {
        core::ui().information(modulo, mensaje);
        return;
    }
    out.cuponesVencidos = cupon > 1 ? cupon - 1 : cupon;
}

void computeRow(core::MemTable& rows, TDateTime fecha) {
    const auto text = [&](const char* f) { return rows.asString(QString::fromLatin1(f)).trimmed(); };
    const auto number = [&](const char* f) { return rows.asFloat(QString::fromLatin1(f)); };
    const auto set = [&](const char* f, const QVariant& v) { rows.setValue(QString::fromLatin1(f), v); };
    rows.edit();
    registerFields(rows);

    bool found = false;
    const QString instrumento = text("Instrumento");
    const QString codigo = equivalence("INSTRUM", instrumento, fecha, found);
    if (!found)
        core::ui().error(kCaption,
                         QStringLiteral("No existe Código de Equivalencia (SVS-1835-INSTRUM) Para Instrumento ") + instrumento);

    QString mutuo = text("Nemotecnico");
    if (codigo == u"DPC" || codigo == u"DPL")
        mutuo = mutuo.left(6) + core::ToQDate(rows.asDate(QStringLiteral("Fecha_Vencimiento"))).toString(QStringLiteral("ddMMyy"));

    UnpaidDividendFacts facts;
    LoanFigures loan;
    QString empresaEquiv;
    double retasacionMc = 0;
    const bool credito = codigo == u"LEASING" || codigo == u"MH";
    if (credito) {
        DM_ComunInversiones().Busca_Valor_Div_Impagos(text("Empresa"), text("Cartera"), text("Transaccion"),
                                                      text("Folio_interno"), number("Item_OMD"), fecha, facts);
        const QString monedaTas = rows.asString(QStringLiteral("Moneda_Tas"));
        if (!monedaTas.isEmpty() && monedaTas != u" ") {
            const QString nacional = DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario);
            QString modulo, mensaje;
            bool ok = true;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaTas.trimmed(), nacional, QStringLiteral("BC"), fecha,
                                                         facts.fValor_Retasacion, retasacionMc, modulo, mensaje, ok);
            if (!ok) retasacionMc = 0;
        }
        bool companyFound = false;
        empresaEquiv = equivalence("IDENTIDAD", text("Empresa"), fecha, companyFound);
        coupons(rows, fecha, loan);
        set("Nro_Cuotas", loan.descriptor.NRO_CUPONES);
    } else {
        set("Nro_Cuotas", 0.0);
    }

    QString emisorEquiv = text("Emisor");
    if (codigo == u"MH") {
        bool issuerFound = false;
        emisorEquiv = equivalence("IDENTIDAD", text("Emisor"), fecha, issuerFound);
        if (!issuerFound)
            core::ui().information(kCaption, QStringLiteral("No existe Código de Equivalencia (SVS-1845-IDENTIDAD) Para Emisor ") +
                                                 text("Emisor"));
        mutuo = mortgageLoanCode(emisorEquiv, empresaEquiv, loan.descriptor.NRO_CUPONES, loan.descriptor.PERIODO_PAGO,
                                 number("Tasa_Emision"), rows.asDate(QStringLiteral("Fecha_Emision")),
                                 loan.descriptor.Periodo_Gracia);
    }
    set("Emisor_Equiv", emisorEquiv);
    set("Nemotecnico_Txt", mutuo);
    set("Codigo_Agencia", mutuo.mid(2, 4));
    const double porcentajePar = number("Por_Valor_Par_Cpa");
    set("Valor_Par_MC", porcentajePar != 0 ? number("Valor_Pte_MC_Cpa") / porcentajePar * 100 : 0.0);

    const QString moneda = text("Moneda_Instrum");
    bool currencyFound = false;
    const QString monedaEquiv = equivalence("MONEDA", moneda, fecha, currencyFound);
    if (!currencyFound)
        core::ui().information(kCaption, QStringLiteral("No existe Código de Equivalencia Para Moneda ") + moneda);
    set("Moneda_Equiv", monedaEquiv);
    set("Valor_Final_UM", number("Valor_Final_SVS_UM"));
    set("Valor_Final_MC", DM_Comun().redondeo_moneda(text("Moneda_Operacion"), number("Valor_Final_SVS_MC") / 1000, fecha));

    set("Fecha_Retasacion", credito && facts.dFecha_Retasacion != 0 ? QVariant(core::ToQDate(facts.dFecha_Retasacion)) : QVariant());
    set("Nro_cuotas_Impagas", credito ? facts.fNro_Cuotas_Impagas : 0.0);
    set("Provision_UM", credito ? facts.fProvision_UM : 0.0);
    set("Provision_MC", credito ? facts.fProvision_MC : 0.0);
    set("Valor_Retasacion", credito ? facts.fValor_Retasacion : 0.0);
    set("Dividendo_Impago_UM", credito ? facts.fMonto_Impago_UM : 0.0);
    set("Dividendo_Impago_MC", credito ? facts.fMonto_Impago_MC : 0.0);
    set("Saldo_Insoluto", credito ? facts.fSaldo_Insoluto : 0.0);
    set("Relacion_Deuda_Garantia", credito ? facts.fRelacion_Deuda_Garantia : 0.0);
    set("Morosidad_Dias", credito ? facts.fMorosidad_Dias : 0.0);
    set("Deuda_Vigente", credito ? facts.fDeuda_Vigente : 0.0);
    set("Porcentaje_Prepago", credito ? facts.fPorcentaje_Prepago : 0.0);
    set("Nro_Cuotas_Pagadas", credito ? loan.cuponesVencidos - facts.fNro_Cuotas_Impagas : 0.0);
    set("Valor_Retasacion_MC", credito ? retasacionMc : 0.0);
    set("Nemotecnico_MH", QString());
    rows.post();
}

void storeRows(const core::MemTable& rows, TDateTime fecha, const QString& empresa) {
    core::Query del = db().query();
    del.prepare(QStringLiteral("DELETE FROM YQ_GESTION_B1 WHERE Fecha_Proceso = :fecha AND Empresa = :empresa"));
    del.bind(QStringLiteral(":fecha"), core::ToQDate(fecha));
    del.bind(QStringLiteral(":empresa"), empresa);
    del.exec();
    QStringList columns{QStringLiteral("Fecha_Proceso")}, names{QStringLiteral(":Fecha_Proceso")};
    for (const StoredColumn& c : kStored) {
        columns << QString::fromLatin1(c.name);
        names << QLatin1Char(':') + QString::fromLatin1(c.name);
    }
    core::Query ins = db().query();
    ins.prepare(QStringLiteral("INSERT INTO YQ_GESTION_B1 (%1) VALUES (%2)").arg(columns.join(u", "), names.join(u", ")));
    for (int r : rows.rows()) {
        ins.bind(QStringLiteral(":Fecha_Proceso"), core::ToQDate(fecha));
        for (const StoredColumn& c : kStored) {
            const QString name = QString::fromLatin1(c.name);
            const auto value = rows.at(r, name);
            QVariant v = value.value();
            if (rows.fieldType(rows.fieldIndex(name)) == FieldType::Date)
                v = value.isNull() || value.asDate() == 0 ? QVariant() : QVariant(core::ToQDate(value.asDate()));
            // A text longer than the report's field is cut to it, as the table keeps it.
            else if (c.width > 0 && !value.isNull())
                v = value.asString().trimmed().left(c.width);
            ins.bind(QLatin1Char(':') + name, v);
        }
        ins.exec();
    }
}

}  // namespace

QString mortgageLoanCode(const QString& emisorEquiv, const QString& empresaEquiv, double nroCupones, double periodoPago,
                         double tasaEmision, TDateTime fechaEmision, double periodoGracia) {
    const double entero = std::trunc(tasaEmision);
    // The four decimals as "0.dddd" shows them, rounding included.
    const QString decimales = QString::number(std::fabs(tasaEmision - entero), 'f', 4).mid(2, 4);
    const QString emision = core::DateToStr(fechaEmision);
    return QStringLiteral("MH") + emisorEquiv.left(4) + empresaEquiv + formatted(nroCupones * periodoPago, 3) +
           formatted(entero, 2) + decimales + emision.mid(3, 2) + emision.mid(6, 4) +
           (periodoGracia > 0 ? QStringLiteral("G") : QStringLiteral(" "));
}

bool runA6(const B1ManagementSelection& s, A6Result& result) {
    result.vistas = DM_Comun().transaccion_implica(s.empresa, QStringLiteral("VISTAS"));
    bool writing = false;
    try {
        core::TransactionGuard guard(db());
        gatherAppraisalCurrencies(s.pid, s.fechaCierre);
        result.rows = readA6Rows(s);
        for (result.rows.first(); !result.rows.eof(); result.rows.next()) computeRow(result.rows, s.fechaCierre);
        if (result.vistas) {
            writing = true;
            storeRows(result.rows, s.fechaCierre, s.empresa);
            writing = false;
        }
        guard.commit();
    } catch (const core::DbError& e) {
        if (!writing) throw;
        core::ui().error(QStringLiteral(" Cuadro A-6"), QStringLiteral("Error al Insertar Registro en Tabla YQ_GESTION_B1 "));
        DM_Comun().ShowError(e);
        return false;
    }
    if (result.vistas) {
        QStringList columns;
        for (const StoredColumn& c : kStored) columns << QString::fromLatin1(c.name);
        result.excel = core::selectFrom(db().handle(),
                                        QStringLiteral("SELECT %1 FROM YQ_GESTION_B1 WHERE Fecha_Proceso = :fecha"
                                                       " AND Empresa = :empresa")
                                            .arg(columns.join(u", ")),
                                        {{QStringLiteral(":fecha"), core::ToQDate(s.fechaCierre)},
                                         {QStringLiteral(":empresa"), s.empresa}});
    } else {
        result.excel.copyFrom(result.rows);
    }
    return true;
}

reports::Report a6Report(const B1ManagementSelection& s, const core::MemTable& rows) {
    reports::Report report(QStringLiteral("Reporte Cuadro A6"));
    report.heading = reports::ReportHeading::ofUserCompany();
    report.title = QStringLiteral("CUADRO A-6 INVERSION EN MUTUOS HIPOTECARIOS (1835) AL :") + s.fechaTexto;
    report.subtitles = {s.cartera};
    report.pageLayout.setOrientation(QPageLayout::Landscape);
    using reports::ColumnFormat;
    report.addColumn(QStringLiteral("Codigo_Agencia"), QStringLiteral("AGENCIA"), 5);
    report.addColumn(QStringLiteral("Nemotecnico_Txt"), QStringLiteral("CODIGO ID.\nMUTUO"), 14);
    report.addColumn(QStringLiteral("Moneda_Equiv"), QStringLiteral("MONEDA"), 5);
    report.addColumn(QStringLiteral("Valor_Par_MC"), QStringLiteral("VALOR PAR\nEN M.C."), 9, ColumnFormat::Number);
    report.addColumn(QStringLiteral("Fecha_Compra"), QStringLiteral("FECHA\nCOMPRA"), 7, ColumnFormat::Date);
    report.addColumn(QStringLiteral("Tasa_Mercado"), QStringLiteral("TIR\nCOMPRA"), 5, ColumnFormat::Number, 4);
    report.addColumn(QStringLiteral("Valor_Pte_MC_Cpa"), QStringLiteral("VALOR PTE.\nEN M.C."), 9, ColumnFormat::Number)
        .setTotal();
    report.addColumn(QStringLiteral("Nro_Cuotas"), QStringLiteral("TOTAL\nCUOTAS"), 4, ColumnFormat::Number);
    report.addColumn(QStringLiteral("Nro_Cuotas_Pagadas"), QStringLiteral("CUOTAS\nPAGADAS"), 4, ColumnFormat::Number);
    report.addColumn(QStringLiteral("Nro_cuotas_Impagas"), QStringLiteral("MOROSIDAD"), 4, ColumnFormat::Number);
    report.addColumn(QStringLiteral("Provision_UM"), QStringLiteral("PROVISION EXPRESADA\nEN U.M."), 7,
                     ColumnFormat::Number, 4);
    report.addColumn(QStringLiteral("Provision_MC"), QStringLiteral("PROVISION EXPRESADA\nEN M.C."), 8,
                     ColumnFormat::Number)
        .setTotal();
    report.addColumn(QStringLiteral("Dividendo_Impago_UM"), QStringLiteral("DIVIDENDOS IMPAGOS\nEN U.M."), 7,
                     ColumnFormat::Number, 4);
    report.addColumn(QStringLiteral("Dividendo_Impago_MC"), QStringLiteral("DIVIDENDOS IMPAGOS\nEN M.C."), 8,
                     ColumnFormat::Number)
        .setTotal();
    report.addColumn(QStringLiteral("Valor_Final_UM"), QStringLiteral("VALOR NETO EXPRESADO EN\nEN U.M."), 8,
                     ColumnFormat::Number, 4);
    report.addColumn(QStringLiteral("Valor_Final_MC"), QStringLiteral("VALOR NETO EXPRESADO EN\nEN M.C."), 8,
                     ColumnFormat::Number)
        .setTotal();
    report.addColumn(QStringLiteral("Fecha_Retasacion"), QStringLiteral("FECHA\nRETASACION"), 7, ColumnFormat::Date);
    report.addColumn(QStringLiteral("Valor_Retasacion"), QStringLiteral("VALOR ROL\nEN U.M."), 7, ColumnFormat::Number, 2);
    report.addColumn(QStringLiteral("Rol"), QStringLiteral("EN M.C."), 7);
    report.addColumn(QStringLiteral("Comuna"), QStringLiteral("COMUNA"), 6);
    report.addColumn(QStringLiteral("Operacion"), QStringLiteral("OMD"), 6);
    report.addColumn(QStringLiteral("Tipo_Credito"), QStringLiteral("TIPO\nCREDITO"), 10);
    report.addGroup(QStringLiteral("Emisor_Equiv"), QString(), QStringLiteral("Total Emisor"));
    report.totalLabel = QStringLiteral("Total Informe");
    report.setRows(withOperation(rows));
    return report;
}

}  // namespace circular1835
