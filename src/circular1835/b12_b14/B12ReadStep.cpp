#include "circular1835/b12_b14/B12ReadStep.h"

#include <QDate>
#include <QLocale>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/RowRefusal.h"
#include "circular1835/b12_b14/B12WorkRow.h"
#include "circular1835/b12_b14/ProcessRowsReadBody.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "generator/GeneratorWriteStep.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1835 {

namespace b12 {

void Si_No_Seguro(const QString& sSeguro, QString& sRespuesta) {
    sRespuesta = sSeguro.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
}

bool splitRut(const QString& rut, double& numero, QString& digito) {
    const qsizetype dash = rut.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        numero = 0;
        digito = DM_Comun().ValidaCaracteresCirculares(rut.left(1));
        return true;
    }
    QString digits = DM_Comun().ValidaCaracteresCirculares(rut.left(dash)).trimmed();
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    digito = DM_Comun().ValidaCaracteresCirculares(rut.mid(dash + 1, 1));
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    numero = ok ? static_cast<double>(n) : 0;
    return ok;
}

void Obtiene_Rut_Seguro(const QString& sTipo, const QString& sSeguro, QString& sDigito, double& fRut,
                        const QString& sRut) {
    fRut = 0;
    sDigito.clear();
    if (sSeguro.trimmed() != sTipo)
        return;
    if (!splitRut(sRut, fRut, sDigito)) {
        fRut = 0;
        sDigito.clear();
    }
}

QString morosidad(int dias, double anos) {
    QString tramo = QStringLiteral("0");
    if (dias >= 1 && dias < 30)
        tramo = QStringLiteral("1");
    if (dias >= 30 && dias < 60)
        tramo = QStringLiteral("2");
    if (dias >= 60 && dias < 90)
        tramo = QStringLiteral("3");
    if (dias >= 90 && dias < 180)
        tramo = QStringLiteral("4");
    if (dias >= 180 && anos < 1)
        tramo = QStringLiteral("5");
    if (dias >= 0) {
        if (anos >= 1 && anos < 2)
            tramo = QStringLiteral("6");
        if (anos >= 2 && anos < 3)
            tramo = QStringLiteral("7");
        if (anos >= 3 && anos < 4)
            tramo = QStringLiteral("8");
        if (anos >= 4)
            tramo = QStringLiteral("9");
    }
    return tramo;
}

}  // namespace b12

namespace {

const char* const kKinds[] = {"DESGRAVA", "INVALIDEZ", "CESANTIA", "INCENDIO", "TERREMOTO", "OTRO"};
const char* const kKindColumns[] = {"DESGRAVAMEN", "INVALIDEZ", "CESANTIA", "INCENDIO", "TERREMOTO", "OTRO"};

QDate dateOf(TDateTime d) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d)));
}

// Months from issue to maturity, and years since a due date, as the database kind of the session
// counts them: SQL Server counts calendar boundaries crossed, the others the fractional span.
bool countsBoundaries() {
    return DM_Variables_Menu().sDriver == QLatin1String("MSSQL");
}

double monthsBetween(TDateTime later, TDateTime earlier) {
    const QDate a = dateOf(later), b = dateOf(earlier);
    const int whole = (a.year() - b.year()) * 12 + (a.month() - b.month());
    if (countsBoundaries())
        return whole;
    const bool lastDays = a.day() == a.daysInMonth() && b.day() == b.daysInMonth();
    if (a.day() == b.day() || lastDays)
        return whole;
    return whole + (a.day() - b.day()) / 31.0;
}

double yearsBetween(TDateTime later, TDateTime earlier) {
    if (countsBoundaries())
        return dateOf(later).year() - dateOf(earlier).year();
    return monthsBetween(later, earlier) / 12.0;
}

// The loans in force at the date of the run's portfolios with their market valuation, purchase line
// and, when there is one, provision; issuer, instrument and series of the registered ticker, else of
// the purchase line; the insurance of each kind in force; the overdue unpaid instalments.
QString selection(const generator::Scope& scope) {
    QString insurance, insuranceColumns;
    for (int k = 0; k < 6; ++k) {
        const QString alias = QStringLiteral("s%1").arg(k);
        insurance +=
            QStringLiteral(
                " LEFT JOIN YQ_SUP_PRESTAMOS_SEGUROS %1 ON %1.EMPRESA = a.EMPRESA AND %1.CODIGO_PRESTAMO ="
                " a.CODIGO_PRESTAMO AND %1.SEGURO = '%2' AND %1.FECHA_DESDE <= :fecha_proceso AND"
                " (%1.FECHA_HASTA IS NULL OR %1.FECHA_HASTA > :fecha_proceso)")
                .arg(alias, QLatin1String(kKinds[k]));
        insuranceColumns +=
            QStringLiteral(", %1.SEGURO AS SEGURO_%2, %1.RUT_ASEGURADORA AS RUT_ASEGURADORA_%2")
                .arg(alias, QLatin1String(kKindColumns[k]));
    }
    const QString overdue = QStringLiteral(
        " FROM YQ_TES_EGRING t WHERE t.FOLIO_INTERNO_OMD = a.FOLIO_INTERNO AND t.ITEM_OMD = a.ITEM_OMD"
        " AND t.TRANSACCION_OMD = 'C' AND t.TRANSACCION = 'VCTO' AND t.FECHA_MOV <= :fecha_proceso"
        " AND (t.FECHA_PAGO IS NULL OR t.FECHA_PAGO > :fecha_proceso)");
    return QStringLiteral(
               "SELECT a.*, b.Tipo_Instrum AS B_TIPO_INSTRUM, b.Nemotecnico AS B_NEMOTECNICO,"
               " b.Moneda_Instrum AS B_MONEDA, b.Tasa_Emision AS B_TASA_EMISION, b.Fecha_Emision AS "
               "B_FECHA_EMISION,"
               " b.FECHA_VENCIMIENTO AS B_FECHA_VCTO,"
               " COALESCE(e.codigo_identidad, b.Emisor) AS B_EMISOR,"
               " COALESCE(e.codigo_instrumento, b.Instrumento) AS B_INSTRUMENTO,"
               " CASE WHEN e.codigo_nemotecnico IS NULL THEN b.Serie ELSE e.Serie END AS B_SERIE,"
               " (SELECT SUM(t.monto_um_movimiento)%1) AS B_CUOTAS_IMPAGAS_UM,"
               " (SELECT MIN(t.FECHA_MOV)%1) AS B_FECHA_MORA,"
               " c.SALDO_INSOLUTO_UM AS B_SALDO_UM, c.SALDO_INSOLUTO_MC AS B_SALDO_MC,"
               " b.VALOR_INVERTIDO_UM AS B_MONTO, b.VALOR_INVERTIDO_MC AS B_MONTO_PESOS,"
               " c.VALOR_PTE_MC_CPA AS B_VALOR_PTE, d.PROVISION_MC AS B_PROVISION%2"
               " FROM YQ_SUP_PRESTAMOS a"
               " JOIN YQ_RES_MERCADO c ON c.FECHA_CIERRE = :fecha_proceso AND c.FOLIO_INTERNO = "
               "a.FOLIO_INTERNO"
               " AND c.ITEM_OMD = a.ITEM_OMD AND c.TRANSACCION = 'C' AND c.EMPRESA = a.EMPRESA"
               " JOIN YQ_TRA_OMD_DET_RF b ON b.FOLIO_INTERNO = a.FOLIO_INTERNO AND b.ITEM_OMD = a.ITEM_OMD"
               " AND b.EMPRESA = a.EMPRESA AND b.TRANSACCION = 'C'"
               " LEFT JOIN YQ_FIN_NEM_RFIJA e ON e.codigo_nemotecnico = b.Nemotecnico"
               " LEFT JOIN YQ_RES_PROVISION d ON d.FECHA_CIERRE = :fecha_proceso AND d.FOLIO_INTERNO = "
               "a.FOLIO_INTERNO"
               " AND d.ITEM_OMD = a.ITEM_OMD AND d.EMPRESA = a.EMPRESA AND d.TRANSACCION = 'C'%3"
               " WHERE a.EMPRESA = :Empresa AND a.FECHA_PRESTAMO <= :fecha_proceso"
               " AND a.FECHA_VENCIMIENTO >= :fecha_proceso%4")
        .arg(overdue, insuranceColumns, insurance, scope.sql);
}

class B12ReadBody : public ProcessRowsReadBody<B12WorkRow> {
  public:
    B12ReadBody() : ProcessRowsReadBody(selection) {}

    bool derive(const core::Query& r, ErrorList& errores) override;

  private:
    using Refusal = refusal::Refusal;
    // What a routine of the valuation said when it failed.
    static void refuseUnless(bool ok, const QString& modulo, const QString& mensaje) {
        if (!ok)
            throw Refusal{modulo, mensaje};
    }
    // One loan's values its phases share: the source row and what a phase leaves for a later one.
    struct Loan {
        const core::Query& r;
        ErrorList& errores;
        QString nemotecnico{};
        TReg_descriptor descriptor{};
        TArray_Mem_Desarr cupones{};
        int vigente = 0;  // the current coupon's place in cupones

        QString text(const char* column) const { return r.asString(QString::fromLatin1(column)); }
        double number(const char* column) const { return r.asDouble(QString::fromLatin1(column)); }
        // The loan's error, named by its code.
        [[noreturn]] void refuseLoan(const QString& texto) const {
            throw Refusal{QStringLiteral("Prestamo ") + text("CODIGO_PRESTAMO").trimmed(), texto};
        }
        // A tax id whose number is no whole number leaves the loan out, listed, instead of ending
        // the run.
        void splitRut(const char* column, double& numero, core::WorkText<1>& verificador) const {
            QString digito;
            if (!b12::splitRut(text(column).trimmed(), numero, digito))
                refuseLoan(QStringLiteral("Rut incorrecto: ") + text(column));
            verificador = digito;
        }
    };
    // The phases that derive the work row, in order (kPhases). Each throws Refusal to leave the
    // loan out.
    void cuponVigente(Loan& l);
    void prestamoYDeudor(Loan& l);
    void vendedoraYRiesgo(Loan& l);
    void cuotasYSaldos(Loan& l);
    void tasas(Loan& l);
    void deterioroYMora(Loan& l);
    void seguros(Loan& l);
    void origen(Loan& l);
    using Phase = void (B12ReadBody::*)(Loan&);
    static const Phase kPhases[];

    void bindRun(core::Query& q) const override {
        q.bind(QStringLiteral(":Empresa"), empresa_);
        q.bindDate(QStringLiteral(":fecha_proceso"), fecha_);
    }
};

const B12ReadBody::Phase B12ReadBody::kPhases[] = {
    &B12ReadBody::cuponVigente,  &B12ReadBody::prestamoYDeudor, &B12ReadBody::vendedoraYRiesgo,
    &B12ReadBody::cuotasYSaldos, &B12ReadBody::tasas,           &B12ReadBody::deterioroYMora,
    &B12ReadBody::seguros,       &B12ReadBody::origen,
};

bool B12ReadBody::derive(const core::Query& r, ErrorList& errores) {
    Loan l{r, errores};
    l.nemotecnico = l.text("B_NEMOTECNICO").trimmed();
    errores.setHolding(l.nemotecnico, l.text("B_EMISOR").trimmed(), l.text("B_INSTRUMENTO").trimmed(),
                       l.text("B_SERIE").trimmed());
    return refusal::derivesRow(errores, [&] {
        for (const Phase phase : kPhases)
            (this->*phase)(l);
    });
}

// The instrument's descriptor and coupon table, and the coupon in force at the date.
void B12ReadBody::cuponVigente(Loan& l) {
    QString modulo, mensaje;
    bool ok = true;
    Valoriza_General::Carga_RegDes(l.text("B_TIPO_INSTRUM").trimmed(), l.nemotecnico,
                                   l.text("B_EMISOR").trimmed(), l.text("B_INSTRUMENTO").trimmed(),
                                   l.text("B_SERIE").trimmed(), l.text("B_MONEDA").trimmed(),
                                   l.number("B_TASA_EMISION"), l.descriptor, modulo, mensaje, ok);
    refuseUnless(ok, modulo, mensaje);
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = fecha_;
    fechas.Fecha_Emision = l.r.asDate(QStringLiteral("B_FECHA_EMISION"));
    fechas.Fecha_Vencimiento = l.r.asDate(QStringLiteral("B_FECHA_VCTO"));
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(l.cupones, l.nemotecnico, l.descriptor, fechas, QString(),
                                                 false, true, modulo, mensaje, ok);
    refuseUnless(ok, modulo, mensaje);
    // A coupon falling due on the date counts as paid: the next one is current.
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(l.cupones, l.descriptor, fecha_, false, l.vigente, modulo,
                                              mensaje, ok);
    if (ok && (l.vigente < 1 || l.vigente >= static_cast<int>(l.cupones.size())))
        throw Refusal{QStringLiteral("Cupon vigente en Tabla de Desarrollo"),
                      QStringLiteral("No se encontro cupon vigente con fecha:") + core::DateToStr(fecha_)};
    refuseUnless(ok, modulo, mensaje);
}

void B12ReadBody::prestamoYDeudor(Loan& l) {
    row_.reset();
    row_.EMPRESA = l.text("EMPRESA");
    row_.CARTERA = l.text("CARTERA");
    row_.FECHA_PROCESO = fecha_;
    row_.CODIGO_PRESTAMO = l.text("CODIGO_PRESTAMO");
    row_.FECHA_PRESTAMO = l.r.asDate(QStringLiteral("FECHA_PRESTAMO"));
    row_.FECHA_VENCIMIENTO = l.r.asDate(QStringLiteral("FECHA_VENCIMIENTO"));
    row_.TIPO_DEUDOR = l.text("TIPO_DEUDOR");
    bool actividad = false;
    row_.CODIGO_ACTIVIDAD_ECONOMICA = l.text("CODIGO_ACTIVIDAD_ECONOMICA").trimmed().toDouble(&actividad);
    if (!actividad && !l.text("CODIGO_ACTIVIDAD_ECONOMICA").trimmed().isEmpty())
        l.refuseLoan(QStringLiteral("Codigo Actividad Economica no es numerico: ") +
                     l.text("CODIGO_ACTIVIDAD_ECONOMICA"));
    row_.PRESTAMOS_TRABAJADORES = l.text("PRESTAMOS_TRABAJADORES");
    row_.CLASE_DEUDOR = l.text("CLASE_DEUDOR");
    l.splitRut("RUT_DEUDOR", row_.RUT_DEUDOR, row_.VER_DEUDOR);
    row_.RAZON_SOCIAL_DEUDOR = l.text("RAZON_SOCIAL_DEUDOR");
    row_.NOMBRE_DEUDOR = l.text("NOMBRE_DEUDOR");
    row_.PRIMER_APELLIDO_DEUDOR = l.text("PRIMER_APELLIDO_DEUDOR");
    row_.SEGUNDO_APELLIDO_DEUDOR = l.text("SEGUNDO_APELLIDO_DEUDOR");
    row_.PENSIONADO = l.text("PENSIONADO");
    row_.DESCUENTO_PENSION = l.text("DESCUENTO_PENSION");
    row_.MONTO_PENSION = l.number("MONTO_PENSION");
    row_.TIPO_PRESTAMO = l.text("TIPO_PRESTAMO");
    row_.MONTO_ASEGURADO = l.number("MONTO_ASEGURADO");
    row_.PRESTAMO_REPRESENTATIVO = l.text("PRESTAMO_REPRESENTATIVO");
    row_.ORIGEN_PRESTAMO = l.text("ORIGEN_PRESTAMO");
    row_.FECHA_ORIGINA_RENEGO_ANT = l.text("FECHA_ORIGINA_RENEGO_ANT");
    row_.CODIGO_RENEGOCIADO_MAYOR = l.number("CODIGO_RENEGOCIADO_MAYOR");
    row_.CODIGO_RENEGOCIADO_2_ORDEN = l.number("CODIGO_RENEGOCIADO_2_ORDEN");
    row_.CODIGO_RENEGOCIADO_3_ORDEN = l.number("CODIGO_RENEGOCIADO_3_ORDEN");
}

void B12ReadBody::vendedoraYRiesgo(Loan& l) {
    l.splitRut("RUT_VENDEDORA_PRESTAMO", row_.RUT_VENDEDORA_PRESTAMO, row_.VER_VENDEDORA_PRESTAMO);
    row_.CATEGORIA_RIESGO_VENDEDOR = l.text("CATEGORIA_RIESGO_VENDEDOR");
    row_.PORCENTAJE_PROVISION_VENDEDOR = l.number("PORCENTAJE_PROVISION_VENDEDOR");
    row_.CATEGORIA_RIESGO_ADQUIRIDO = l.text("CATEGORIA_RIESGO_ADQUIRIDO");
    row_.PORCENTAJE_PROVISION_ADQUIRIDO = l.number("PORCENTAJE_PROVISION_ADQUIRIDO");
    row_.CATEGORIA_RIESGO_OTORGADO = l.text("CATEGORIA_RIESGO_OTORGADO").trimmed().left(3);
    row_.PORCENTAJE_PROVISION_OTORGADO = l.number("PORCENTAJE_PROVISION_OTORGADO");
    row_.VENDEDORA_RELACIONADA = l.text("VENDEDORA_RELACIONADA");
    row_.CODIGO_PRESTAMO_ADQUIRIDO = l.text("CODIGO_PRESTAMO_ADQUIRIDO");
    row_.UNIDAD_REAJUSTE = l.descriptor.UNIDAD_MON;
}

// The unpaid instalments in pesos, the balances, the current instalment and the term.
void B12ReadBody::cuotasYSaldos(Loan& l) {
    row_.CUOTAS_IMPAGAS_UM = l.number("B_CUOTAS_IMPAGAS_UM");
    const QString moneda = l.text("B_MONEDA").trimmed();
    if (!moneda.isEmpty()) {
        QString modulo, mensaje;
        bool ok = true;
        double pesos = 0;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(moneda, QStringLiteral("CLP"), QStringLiteral("BC"),
                                                     fecha_, row_.CUOTAS_IMPAGAS_UM, pesos, modulo, mensaje,
                                                     ok);
        refuseUnless(ok, modulo, mensaje);
        row_.CUOTAS_IMPAGAS_MC = pesos;
    }
    row_.SALDO_INSOLUTO_DEUDA_UM = l.number("B_SALDO_UM");
    row_.SALDO_INSOLUTO_DEUDA_MC = l.number("B_SALDO_MC");
    row_.MONTO = l.number("B_MONTO");
    row_.MONTO_PESOS = l.number("B_MONTO_PESOS");
    row_.CUOTA = l.cupones[l.vigente].Valor_Cupon;
    row_.PERIODO_PAGO_CUOTA = l.text("PERIODO_PAGO_CUOTA").trimmed().toDouble();
    row_.GARANTIAS = l.text("GARANTIAS");
    row_.PLAZO_PRESTAMO = std::trunc(monthsBetween(l.r.asDate(QStringLiteral("B_FECHA_VCTO")),
                                                   l.r.asDate(QStringLiteral("B_FECHA_EMISION"))));
    row_.PLAZO_GRACIA = l.number("PLAZO_GRACIA");
    row_.TIPO_TASA =
        l.descriptor.TASA_FLOTANTE == QLatin1String("S") ? QStringLiteral("V") : QStringLiteral("F");
}

// The issue rate on a 360-day simple base, and the base of a floating rate from its equivalence.
void B12ReadBody::tasas(Loan& l) {
    QString modulo, mensaje;
    bool ok = true;
    QString tipo, anualidad, tipoNuevo, anualidadNueva;
    double periodo = 0, base = 0, periodoNuevo = 0, baseNueva = 0;
    DM_FuncionesMemory().Obtener_Base_Conversion_Mem(l.descriptor.TASA_VALOR_PAR, tipo, periodo, anualidad,
                                                     base, modulo, mensaje, ok);
    if (ok)
        DM_FuncionesMemory().Obtener_Base_Conversion_Mem(QStringLiteral("TIS360"), tipoNuevo, periodoNuevo,
                                                         anualidadNueva, baseNueva, modulo, mensaje, ok);
    refuseUnless(ok, modulo, mensaje);
    double tasa = l.descriptor.TASA_EMISION;
    try {
        DM_ComunInversiones().conversion_tasas(tipo, periodo, anualidad, base, tipoNuevo, periodoNuevo,
                                               anualidadNueva, baseNueva, tasa, modulo, mensaje, ok);
    } catch (const RateConversionError& e) {
        throw Refusal{QStringLiteral("Conversion Tasas"), QString::fromUtf8(e.what())};
    }
    row_.TASA_FIJA_PACTADA = tasa;
    row_.TASA_FIJA_EFECTIVA = tasa;
    const QString tipoTasa = l.cupones[l.vigente].Tipo_Tasa.trimmed();
    if (tipoTasa.isEmpty())
        return;
    QString equivalencia;
    bool encontro = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("TASAVARBAS"),
                                                tipoTasa, fecha_, equivalencia, encontro);
    bool numero = false;
    row_.TASA_VARIABLE_BASE = encontro ? QLocale().toDouble(equivalencia.trimmed(), &numero) : 0;
    if (!encontro || !numero)
        throw Refusal{
            QStringLiteral("Equivalencia (SVS-1835) :"),
            QStringLiteral("Código de Equivalencia TASAVARBAS no existe o es invalido, tipo tasa :") +
                tipoTasa};
}

// The value in thousands, the provision, and the arrears bracket of the oldest unpaid instalment.
void B12ReadBody::deterioroYMora(Loan& l) {
    row_.SPREAD_TASA_VARIABLE = 0;
    row_.VALOR_FINAL_B12 = l.number("B_VALOR_PTE") / 1000;
    row_.MONTO_PROVISION = l.number("B_PROVISION");
    row_.MODELO_DETERIORO = QStringLiteral("SI");
    int dias = -1;
    double anos = 0;
    if (!l.r.isNull(QStringLiteral("B_FECHA_MORA"))) {
        const TDateTime vencida = l.r.asDate(QStringLiteral("B_FECHA_MORA"));
        dias = static_cast<int>(std::trunc(fecha_ - vencida));
        anos = yearsBetween(fecha_, vencida);
    }
    row_.MOROSIDAD = b12::morosidad(dias, anos);
    row_.TIPO_TASA_MORA = l.text("TIPO_TASA_MORA");
    row_.TASA_MORA = l.number("TASA_MORA");
    row_.COMISION_PREPAGO = l.text("COMISION_PREPAGO");
    row_.OTRO_PREPAGO = l.text("OTRO_PREPAGO");
}

// Each kind of insurance in force, and its insurer's tax id where the kind asks for it.
void B12ReadBody::seguros(Loan& l) {
    core::WorkText<1>* seguros[] = {&row_.SEG_DESGRAVAMEN, &row_.SEG_INVALIDEZ, &row_.SEG_CESANTIA,
                                    &row_.SEG_INCENDIO,    &row_.SEG_TERREMOTO, &row_.SEG_OTRO};
    double* ruts[] = {&row_.RUT_ASEG_DESGRAVAMEN, &row_.RUT_ASEG_INVALIDEZ, &row_.RUT_ASEG_CESANTIA,
                      &row_.RUT_ASEG_INCENDIO,    &row_.RUT_ASEG_TERREMOTO, &row_.RUT_ASEG_OTRO};
    core::WorkText<1>* digitos[] = {&row_.DV_ASEG_DESGRAVAMEN, &row_.DV_ASEG_INVALIDEZ,
                                    &row_.DV_ASEG_CESANTIA,    &row_.DV_ASEG_INCENDIO,
                                    &row_.DV_ASEG_TERREMOTO,   &row_.DV_ASEG_OTRO};
    for (int k = 0; k < 6; ++k) {
        const QString seguro =
            l.r.asString(QStringLiteral("SEGURO_") + QLatin1String(kKindColumns[k])).trimmed();
        QString respuesta, dv;
        b12::Si_No_Seguro(seguro, respuesta);
        *seguros[k] = respuesta;
        b12::Obtiene_Rut_Seguro(
            QLatin1String(kKinds[k]), seguro, dv, *ruts[k],
            l.r.asString(QStringLiteral("RUT_ASEGURADORA_") + QLatin1String(kKindColumns[k])).trimmed());
        *digitos[k] = dv;
    }
}

void B12ReadBody::origen(Loan& l) {
    row_.ORIGEN = QStringLiteral("PROCESO");
    row_.FOLIO_INTERNO = l.text("FOLIO_INTERNO");
    row_.ITEM_OMD = l.number("ITEM_OMD");
}

}  // namespace

const generator::ReadFile& b12ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B12");
        f.caption = kCaptionGeneracionB12;
        f.workTable = QStringLiteral("YQ_SUP_1835_B12");
        f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
        f.replaceQuestion = QStringLiteral("Generación de Archivo Ya Existe, Reemplaza");
        f.questionCaption = QStringLiteral("Generación Archivo B12");
        f.reading = QStringLiteral("Procesando Archivo B12 (1835)");
        f.finished = QStringLiteral("Proceso Finalizado");
        f.finishedWithErrors = QStringLiteral("Proceso Finalizado con errores");
        // No loan in force: the run's earlier rows go all the same.
        f.noRows = QStringLiteral("Proceso Finalizado");
        f.noRowsTitle = kCaptionGeneracionB12;
        f.folderProcess = QStringLiteral("SVS-1835");
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB12(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones) {
    B12ReadBody body;
    return generator::runReadStep(b12ReadFile(), form, errores, body, opciones);
}

}  // namespace circular1835
