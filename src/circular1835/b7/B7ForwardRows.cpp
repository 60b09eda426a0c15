// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b7/B7ForwardRows.h"

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b7/B7Derivations.h"
#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/SeriesDescriptor.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Nemotecnicos.h"

namespace circular1835::b7 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSVS = QStringLiteral("SVS-1835");

QString selection(const QString& scopeSql, bool curva) {
    const QString curvaCols =
        curva ? QStringLiteral(" d.Tipo AS Tipo_Curva, f.Codigo_Curva AS Codigo_Curva")
              : QStringLiteral(" '' AS Tipo_Curva, ") +
                    db().dialect().concat({QStringLiteral("LTRIM(RTRIM(f.Moneda_Origen))"),
                                           QStringLiteral("LTRIM(RTRIM(f.Moneda_Conversion))")}) +
                    QStringLiteral(" AS Codigo_Curva");
    const QString from = curva ? QStringLiteral(
                                     " FROM YQ_TRA_FWD_CURVA f JOIN YQ_FIN_CURVA_FORWARD d"
                                     " ON d.Codigo_Curva = f.Codigo_Curva")
                               : QStringLiteral(" FROM YQ_TRA_FWD f");
    const QString s = curva ? QStringLiteral("C") : QStringLiteral("F");
    return QStringLiteral(
               "SELECT f.Empresa, c.Cartera, c.Motivo_Inversion, f.Transaccion, f.Folio_Interno,"
               " c.Fecha_Operacion, c.Fecha_Vcto AS Fecha_Vencimiento_Contrato, b.Nombre_Fanta_Mat,"
               " c.Moneda_Pos_Larga, c.Moneda_Pos_Corta, c.Posicion_Larga, c.Posicion_Corta,"
               " c.TC_FWD_Pos_Larga_Contrato, c.TC_FWD_Pos_Corta_Contrato, c.Valor_Mdo_Pos_Larga,"
               " c.Valor_Mdo_Pos_Corta, c.TC_Spot_Cierre_Pos_Larga, c.TC_Spot_Cierre_Pos_Corta,"
               " c.TC_FWD_Pos_Larga_Act, c.TC_FWD_Pos_Corta_Act, c.Tir_Mercado, c.Valor_Razonable,"
               " f.Contraparte, b.Credencial, '' AS Nemotecnico, '' AS Emisor, '' AS Instrumento, '' AS "
               "Serie,"
               " f.Monto_Ope_UM, f.Monto_Ope_MC, f.Monto_Ope_UM_Indice, f.Monto_Ope_MC_Indice, "
               "f.Moneda_Origen,"
               " f.Moneda_Conversion, CASE WHEN e.Folio_Interno IS NULL THEN 0 ELSE 1 END AS Con_Margen,") +
           curvaCols + from +
           QStringLiteral(
               " JOIN YQ_RES_VALORIZA_FORWARD c ON c.Folio_Interno = f.Folio_Interno AND c.Transaccion = "
               "f.Transaccion"
               " AND c.Empresa = f.Empresa"
               " JOIN YQ_SYS_IDENTIDAD b ON b.Codigo_Identidad = f.Contraparte"
               " LEFT JOIN YQ_TEMP_B7_MARGEN_PASO1 e ON e.Folio_Interno = f.Folio_Interno"
               " AND e.Transaccion = f.Transaccion AND e.Empresa = f.Empresa"
               " WHERE c.Fecha_Cierre = :fecha") +
           s + QStringLiteral(" AND c.Fecha_Cierre_Anterior = :anterior") + s +
           QStringLiteral(" AND c.Fecha_Vcto > :vcto") + s + scopeSql;
}

class ForwardRows {
  public:
    ForwardRows(const B7RowsRun& run, generator::ErrorList& errores)
        : run_(run), errores_(errores), d_(run.fecha, run.otrcla, errores) {
        t_.moduloMotivo = QStringLiteral("Lectura : ");
        t_.textoMotivo = QStringLiteral("No existe Código de Equivalencia Para Motivo (objetivo_Contrato);");
        t_.textoLei = QStringLiteral("No existe Código de Equivalencia Para Contraparte (Identidad LEI);");
        t_.textoTipo =
            QStringLiteral("No existe Código de Equivalencia Para Contraparte (TIPCONPART-IDENTIDAD );");
    }

    int run();

  private:
    // One contract's values its phases share: the valuation row, the contract's own columns and
    // what a phase leaves for a later one.
    struct Forward {
        const core::Query& q;
        B7Contract c;
        B7Derived d{};
        QString tipoCurva{}, codigoCurva{};
        QString nomLarga{}, nomCorta{}, moneda{}, monedaEquivTxt{};
        QString nombre{};
        double precioCon = 0, valorMercado = 0, precioSpot = 0, precioMer = 0, tasa = 0;
        double valorRazonable = 0, margen = 0;
        QString tipoContrato{};
        double nocionalLarga = 0, nocionalCorta = 0;
    };
    // The phases of one contract's row, in order (kPhases); false: an error row was added.
    bool operacion(Forward& f);
    bool monedas(Forward& f);
    bool nombreContraparte(Forward& f);
    bool objetivo(Forward& f);
    bool precios(Forward& f);
    bool valorYMargen(Forward& f);
    bool metodo(Forward& f);
    bool tipoContrato(Forward& f);
    bool identificacion(Forward& f);
    bool nocionales(Forward& f);
    bool escribe(Forward& f);
    using Phase = bool (ForwardRows::*)(Forward&);
    static const Phase kPhases[];

    bool row(const core::Query& q);
    double notional(const QString& moneda, double monto) {
        if (moneda == QLatin1String("CLP"))
            return monto / 1000;
        double valor = 0;
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(moneda, DM_Comun().moneda_nacional(), QStringLiteral("BC"),
                                                  run_.fecha, valor, found);
        return found ? monto * valor / 1000 : 0;
    }

    const B7RowsRun& run_;
    generator::ErrorList& errores_;
    B7Derivations d_;
    B7CounterpartyTexts t_;
    B1IdentityCaches tipos_;  // the company types at the date
    core::Query ins_{db()};
};

int ForwardRows::run() {
    tipos_.Carga_Tipo_Empresa_Mem(run_.fecha);
    const generator::Scope sf = generator::scopeOf(run_.consolida, run_.empresa, run_.cartera, run_.empresas,
                                                   run_.carteras, QStringLiteral("c."), QStringLiteral("F"));
    const generator::Scope sc = generator::scopeOf(run_.consolida, run_.empresa, run_.cartera, run_.empresas,
                                                   run_.carteras, QStringLiteral("c."), QStringLiteral("C"));
    const QString sql = selection(sf.sql, false) + QStringLiteral(" UNION ") + selection(sc.sql, true);
    const TDateTime anterior = core::StartOfMonth(run_.fecha) - 1;
    const auto bindAll = [&](core::Query& q) {
        for (const QString& s : {QStringLiteral("F"), QStringLiteral("C")}) {
            q.bindDate(QStringLiteral(":fecha") + s, run_.fecha);
            q.bindDate(QStringLiteral(":anterior") + s, anterior);
            q.bindDate(QStringLiteral(":vcto") + s, run_.fecha);
        }
        q.bindAll(sf.params);
        q.bindAll(sc.params);
        q.exec();
    };
    return walkContracts(sql, bindAll, run_.progress,
                         [this](const core::Query& q) { return row(q); });
}

const ForwardRows::Phase ForwardRows::kPhases[] = {
    &ForwardRows::operacion,  &ForwardRows::monedas,      &ForwardRows::nombreContraparte,
    &ForwardRows::objetivo,   &ForwardRows::precios,      &ForwardRows::valorYMargen,
    &ForwardRows::metodo,     &ForwardRows::tipoContrato, &ForwardRows::identificacion,
    &ForwardRows::nocionales, &ForwardRows::escribe,
};

bool ForwardRows::row(const core::Query& q) {
    errores_.setHolding(q);
    Forward f{q, contractOf(q, QStringLiteral("Motivo_Inversion"))};
    for (const Phase phase : kPhases) {
        if (!(this->*phase)(f))
            return false;
    }
    return true;
}

bool ForwardRows::operacion(Forward& f) {
    return d_.operacion(f.c, t_, f.d);
}

// The currencies of both sides as the supervisor names them, and the contract's own currency.
bool ForwardRows::monedas(Forward& f) {
    const core::Query& q = f.q;
    const QString larga = q.asString(QStringLiteral("Moneda_Pos_Larga")).trimmed();
    const QString corta = q.asString(QStringLiteral("Moneda_Pos_Corta")).trimmed();
    f.tipoCurva = q.asString(QStringLiteral("Tipo_Curva")).trimmed();
    f.codigoCurva = q.asString(QStringLiteral("Codigo_Curva")).trimmed();
    const auto monedaEquiv = [&](const QString& m) {
        bool found = false;
        const QString e = d_.equivalence(kSVS, QStringLiteral("MONEDA"), m, &found);
        return found ? e : m;
    };
    f.nomLarga = monedaEquiv(larga);
    f.nomCorta = monedaEquiv(corta);

    const bool venta = DM_FuncionesMemory().transaccion_implica_Mem(f.c.transaccion, QStringLiteral("VENTA"));
    f.moneda = venta ? corta : larga;
    if (!venta && f.tipoCurva == QLatin1String("NEMOTECNIC")) {
        // The long side names a ticker: its currency is its series' monetary unit.
        bool ok = false;
        QString emisor, instrumento, serie;
        TDateTime emision = 0;
        DM_Ayuda_Nemotecnicos().Leer_Nemotecnico(larga, QString(), ok, emisor, instrumento, serie, emision);
        TReg_descriptor des;
        QString modulo, mensaje;
        DM_ComunInversiones().Carga_Descriptor(emisor, instrumento, serie, des, modulo, mensaje, ok);
        f.moneda = ok ? des.UNIDAD_MON.trimmed() : QString();
    }
    bool found = false;
    f.monedaEquivTxt = d_.equivalence(kSVS, QStringLiteral("MONEDA"), f.moneda, &found);
    if (!found) {
        errores_.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835): "),
                                 QStringLiteral("No existe código de equivalencia para moneda (1) ;") +
                                     f.moneda + QStringLiteral(" Folio : ") + f.c.folio);
        return false;
    }
    return true;
}

// A bank counterparty goes by the supervisor's name for it.
bool ForwardRows::nombreContraparte(Forward& f) {
    f.nombre = f.q.asString(QStringLiteral("Nombre_Fanta_Mat")).trimmed();
    if (!tipos_.Tipo_Empresa_Mem(f.c.contraparte, QStringLiteral("BCO"), run_.fecha))
        return true;
    bool found = false;
    f.nombre = d_.equivalence(kSVS, QStringLiteral("IDENTIDAD"), f.c.contraparte, &found);
    if (!found) {
        errores_.Inserta_Errores(
            QStringLiteral("Equivalencia(SVS-1835): "),
            QStringLiteral("No existe Código de Equivalencia (IDENTIDAD) Para Contraparte ;") +
                f.c.contraparte);
        return false;
    }
    return true;
}

bool ForwardRows::objetivo(Forward& f) {
    d_.objetivo(f.c, f.d);
    return true;
}

// The prices of one side in terms of the other, from the side the contract holds.
bool ForwardRows::precios(Forward& f) {
    const core::Query& q = f.q;
    const bool pasivo =
        DM_FuncionesMemory().transaccion_implica_Mem(f.c.transaccion, QStringLiteral("PASIVO"));
    const double contratoLar = q.asDouble(QStringLiteral("TC_FWD_Pos_Larga_Contrato"));
    const double contratoCor = q.asDouble(QStringLiteral("TC_FWD_Pos_Corta_Contrato"));
    const double fwdLar = q.asDouble(QStringLiteral("TC_FWD_Pos_Larga_Act"));
    const double fwdCor = q.asDouble(QStringLiteral("TC_FWD_Pos_Corta_Act"));
    f.precioCon = masked(pasivo ? quotient(contratoCor, contratoLar) : quotient(contratoLar, contratoCor), 5);
    f.valorMercado = (pasivo ? q.asDouble(QStringLiteral("Valor_Mdo_Pos_Corta"))
                             : q.asDouble(QStringLiteral("Valor_Mdo_Pos_Larga"))) /
                     1000;
    f.precioSpot = pasivo ? masked(q.asDouble(QStringLiteral("TC_Spot_Cierre_Pos_Corta")), 3)
                          : masked(q.asDouble(QStringLiteral("TC_Spot_Cierre_Pos_Larga")), 5);
    f.precioMer = masked(pasivo ? quotient(fwdCor, fwdLar) : quotient(fwdLar, fwdCor), 5);
    f.tasa = masked(q.asDouble(QStringLiteral("Tir_Mercado")), 3);
    return true;
}

// In thousands: the fair value, and the contract's share of the margin when it has one.
bool ForwardRows::valorYMargen(Forward& f) {
    auto& comun = DM_Comun();
    f.valorRazonable = comun.Redondeo(0, f.q.asDouble(QStringLiteral("Valor_Razonable")) / 1000);
    f.margen = f.q.asInt(QStringLiteral("Con_Margen")) == 0
                   ? 0
                   : comun.Redondeo(0, margenAsignado(run_.pid, run_.fecha, f.c.empresa, f.c.transaccion,
                                                      f.c.folio, f.c.contraparte) /
                                           1000);
    return true;
}

bool ForwardRows::metodo(Forward& f) {
    return d_.metodo(f.c, t_, f.d);
}

// "01" for the UF against the peso and for a ticker, "02" for any other pair.
bool ForwardRows::tipoContrato(Forward& f) {
    if (f.tipoCurva.isEmpty())
        f.tipoContrato = QStringLiteral("02");
    else if (f.tipoCurva == QLatin1String("MONEDA"))
        f.tipoContrato = f.codigoCurva == QLatin1String("UFCLP") || f.codigoCurva == QLatin1String("CLPUF")
                             ? QStringLiteral("01")
                             : QStringLiteral("02");
    else if (f.tipoCurva == QLatin1String("NEMOTECNIC"))
        f.tipoContrato = QStringLiteral("01");
    return true;
}

bool ForwardRows::identificacion(Forward& f) {
    return d_.identificacion(f.c, t_, f.d);
}

// The notionals of a purchase or a sale in thousands of pesos; the operation's amount when a side
// has none.
bool ForwardRows::nocionales(Forward& f) {
    const core::Query& q = f.q;
    const QString origen = q.asString(QStringLiteral("Moneda_Origen")).trimmed();
    const QString conversion = q.asString(QStringLiteral("Moneda_Conversion")).trimmed();
    const double montoUM = q.asDouble(QStringLiteral("Monto_Ope_UM"));
    const double montoUMIndice = q.asDouble(QStringLiteral("Monto_Ope_UM_Indice"));
    const double montoMC = q.asDouble(QStringLiteral("Monto_Ope_MC"));
    const QString& transaccion = f.c.transaccion;
    if (transaccion == QLatin1String("FWDC")) {
        f.nocionalLarga = notional(origen, montoUM);
        f.nocionalCorta = notional(conversion, montoUMIndice);
    } else if (transaccion == QLatin1String("FWDV")) {
        f.nocionalCorta = notional(origen, montoUM);
        f.nocionalLarga = notional(conversion, montoUMIndice);
    }
    if (transaccion == QLatin1String("FWDC") || transaccion == QLatin1String("FWDV")) {
        if (f.nocionalLarga == 0)
            f.nocionalLarga = montoMC / 1000;
        if (f.nocionalCorta == 0)
            f.nocionalCorta = montoMC / 1000;
    }
    return true;
}

bool ForwardRows::escribe(Forward& f) {
    if (ins_.sql().isEmpty())
        ins_.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_1835_B7_3 (EMPRESA, CARTERA, FECHA_PROCESO, CONTRAPARTE, OBJETIVO_CONTRATO,"
            " TIPO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, FECHA_OPERACION, FECHA_VENCIMIENTO, NOMBRE,"
            " NACIONALIDAD, RELACIONADO, CLASIF_RIESGO, ACT_RESPALDA_RES, NOMBRE_DEL_FONDO, NOMBRE_CARTERA,"
            " NOM_ACT_OBJ_POS_LAR, NOM_ACT_OBJ_POS_COR, MON_ACT_OBJ_POS_LAR, MON_ACT_OBJ_POS_COR, MONEDA,"
            " MONEDA_EQUIV, PRECIO_FORWARD_CON, VALOR_MERCADO_ACTIVO, PRECIO_SPOT_ACTIVO, PRECIO_FORWARD_MER,"
            " TASA_DESCUENTO, VALOR_RAZONABLE, ORIGEN_INFORMACION, MONTO_ACTIVO_MARGEN, MONTO_ACTIVO, "
            "MONTO_PASIVO,"
            " EFECTOS_RESULTADOS, TSA, METOD_CLASIF_VALORIZ_EEFF, TIPO_CONTRATO, RUT_CONTRAPARTE_NACIONAL,"
            " LEI_CONTRAPARTE_EXTRANJERA, TIPO_CONTRAPARTE, CM_COMPENSACION_BILATERAL, TIPO_DOCUMENTACION,"
            " ANEXO_GARANTIA, NOCIONAL_POSICION_LARGA, NOCIONAL_POSICION_CORTA, VALOR_RAZON_FECHA_INFORM_EC,"
            " IDENTIFICADOR_GARANTIA) VALUES (:EMPRESA, :CARTERA, :FECHA_PROCESO, :CONTRAPARTE, "
            ":OBJETIVO_CONTRATO,"
            " :TIPO_OPERACION, :FOLIO_OPERACION, 1, :FECHA_OPERACION, :FECHA_VENCIMIENTO, :NOMBRE, "
            ":NACIONALIDAD,"
            " :RELACIONADO, :CLASIF_RIESGO, :ACT_RESPALDA_RES, :NOMBRE_DEL_FONDO, :NOMBRE_CARTERA,"
            " :NOM_ACT_OBJ_POS_LAR, :NOM_ACT_OBJ_POS_COR, :MON_ACT_OBJ_POS_LAR, :MON_ACT_OBJ_POS_COR, "
            ":MONEDA,"
            " :MONEDA_EQUIV, :PRECIO_FORWARD_CON, :VALOR_MERCADO_ACTIVO, :PRECIO_SPOT_ACTIVO, "
            ":PRECIO_FORWARD_MER,"
            " :TASA_DESCUENTO, :VALOR_RAZONABLE, :ORIGEN_INFORMACION, :MONTO_ACTIVO_MARGEN, :MONTO_ACTIVO,"
            " :MONTO_PASIVO, :EFECTOS_RESULTADOS, 'NO', :METOD, :TIPO_CONTRATO, :RUT, :LEI, "
            ":TIPO_CONTRAPARTE,"
            " :CM, :TIPO_DOCUMENTACION, :ANEXO_GARANTIA, :NOCIONAL_LARGA, :NOCIONAL_CORTA, :VALOR_RAZON_EC, "
            "'')"));
    const auto b = [this](const char* name, const QVariant& v) {
        ins_.bind(QLatin1Char(':') + QLatin1String(name), v);
    };
    const B7Contract& c = f.c;
    const B7Derived& d = f.d;
    const core::Query& q = f.q;
    b("EMPRESA", c.empresa);
    b("CARTERA", c.cartera);
    ins_.bindDate(QStringLiteral(":FECHA_PROCESO"), run_.fecha);
    b("CONTRAPARTE", c.contraparte);
    b("OBJETIVO_CONTRATO", d.objetivo.left(5));
    b("TIPO_OPERACION", d.tipoOperacion);
    b("FOLIO_OPERACION", c.folio);
    ins_.bindDate(QStringLiteral(":FECHA_OPERACION"), q.asDate(QStringLiteral("Fecha_Operacion")));
    ins_.bindDate(QStringLiteral(":FECHA_VENCIMIENTO"),
                  q.asDate(QStringLiteral("Fecha_Vencimiento_Contrato")));
    b("NOMBRE", f.nombre);
    b("NACIONALIDAD", d.nacionalidad);
    b("RELACIONADO", d.relacionado);
    b("CLASIF_RIESGO", d.clasifRiesgo);
    b("ACT_RESPALDA_RES", d.actRespaldaRes);
    b("NOMBRE_DEL_FONDO", d.nombreDelFondo);
    b("NOMBRE_CARTERA", d.nombreCartera);
    b("NOM_ACT_OBJ_POS_LAR", f.nomLarga);
    b("NOM_ACT_OBJ_POS_COR", f.nomCorta);
    b("MON_ACT_OBJ_POS_LAR", q.asDouble(QStringLiteral("Posicion_Larga")));
    b("MON_ACT_OBJ_POS_COR", q.asDouble(QStringLiteral("Posicion_Corta")));
    b("MONEDA", f.moneda);
    b("MONEDA_EQUIV", f.monedaEquivTxt);
    b("PRECIO_FORWARD_CON", f.precioCon);
    b("VALOR_MERCADO_ACTIVO", f.valorMercado);
    b("PRECIO_SPOT_ACTIVO", f.precioSpot);
    b("PRECIO_FORWARD_MER", f.precioMer);
    b("TASA_DESCUENTO", f.tasa);
    b("VALOR_RAZONABLE", f.valorRazonable);
    b("ORIGEN_INFORMACION", run_.origen);
    b("MONTO_ACTIVO_MARGEN", f.margen);
    b("MONTO_ACTIVO", f.valorRazonable > 0 ? f.valorRazonable : 0.0);
    b("MONTO_PASIVO", f.valorRazonable < 0 ? -f.valorRazonable : 0.0);
    b("EFECTOS_RESULTADOS", f.valorRazonable);
    b("METOD", d.metodo);
    b("TIPO_CONTRATO", f.tipoContrato.left(2));
    b("RUT", d.rut);
    b("LEI", d.lei);
    b("TIPO_CONTRAPARTE", d.tipoContraparte);
    b("CM", d.cmCompensacion);
    b("TIPO_DOCUMENTACION", d.tipoDocumentacion);
    b("ANEXO_GARANTIA", d.anexoGarantia);
    b("NOCIONAL_LARGA", f.nocionalLarga);
    b("NOCIONAL_CORTA", f.nocionalCorta);
    b("VALOR_RAZON_EC", f.valorRazonable);
    ins_.exec();
    return true;
}

}  // namespace

double quotient(double dividend, double divisor) {
    return divisor == 0 ? dividend : dividend / divisor;
}

double masked(double value, int decimals) {
    return DM_Comun().Redondeo(decimals, value);
}

int writeForwardRows(const B7RowsRun& run, generator::ErrorList& errores) {
    ForwardRows rows(run, errores);
    return rows.run();
}

}  // namespace circular1835::b7
