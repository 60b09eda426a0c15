// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b7/B7SwapRows.h"

#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "circular1835/b7/B7Derivations.h"
#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835::b7 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSVS = QStringLiteral("SVS-1835");

// One leg of a swap as valued at the date; blank and zero when it has no valuation.
struct Leg {
    QString emisor, instrumento, serie, moneda, tasaFlotante;
    double tasaCompra = 0, tasaEmision = 0, valorNominal = 0, valorCpa = 0, valorMdo = 0;
};

Leg readLeg(TDateTime fecha, const QString& empresa, const QString& transaccion, const QString& folio,
            int item) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT a.Emisor, a.Instrumento, a.Serie, a.Moneda_Instrum, a.Tasa_Compra, a.Tasa_Emision, "
        "a.Valor_Nominal,"
        " a.Valor_Pte_MC_Cpa, a.Valor_Pte_MC_Mdo, b.Tasa_Flotante FROM YQ_RES_MERCADO a"
        " JOIN YQ_FIN_DESCRIPTOR b ON a.Emisor = b.Codigo_Emisor AND a.Instrumento = b.Codigo_Instrumento"
        " AND a.Serie = b.Serie WHERE a.Fecha_Cierre = :fecha AND a.Folio_Interno = :folio"
        " AND a.Transaccion = :transaccion AND a.Empresa = :empresa AND a.Item_Omd = :item"));
    q.bindDate(QStringLiteral(":fecha"), fecha);
    q.bind(QStringLiteral(":folio"), folio);
    q.bind(QStringLiteral(":transaccion"), transaccion);
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":item"), item);
    q.exec();
    Leg leg;
    if (!q.next())
        return leg;
    leg.emisor = q.asString(0).trimmed();
    leg.instrumento = q.asString(1).trimmed();
    leg.serie = q.asString(2).trimmed();
    leg.moneda = q.asString(3).trimmed();
    leg.tasaCompra = q.asDouble(4);
    leg.tasaEmision = q.asDouble(5);
    leg.valorNominal = q.asDouble(6);
    leg.valorCpa = q.asDouble(7);
    leg.valorMdo = q.asDouble(8);
    leg.tasaFlotante = q.asString(9).trimmed();
    return leg;
}

// "FIJA" and the issue rate, or the leg's floating rate type.
QString rateLabel(const Leg& leg) {
    if (leg.tasaEmision != 0)
        return QStringLiteral("FIJA ") + QString::number(leg.tasaEmision);
    core::Query q = db().query();
    q.prepare(
        QStringLiteral("SELECT DISTINCT Tipo_Tasa FROM YQ_FIN_DEF_DESFLOT WHERE Codigo_Identidad = :emisor"
                       " AND Codigo_Instrumento = :instrumento AND Serie = :serie ORDER BY Tipo_Tasa"));
    q.bind(QStringLiteral(":emisor"), leg.emisor);
    q.bind(QStringLiteral(":instrumento"), leg.instrumento);
    q.bind(QStringLiteral(":serie"), leg.serie);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

class SwapRows {
  public:
    SwapRows(const B7RowsRun& run, generator::ErrorList& errores)
        : run_(run), errores_(errores), d_(run.fecha, run.otrcla, errores) {
        t_.moduloTransac = QStringLiteral("Equivalencia(SVS-1835-TRANSAC): ");
        t_.moduloPaises = QStringLiteral(" Equivalencia(SVS-1835-PAISES): ");
        t_.paisConItem = false;
        t_.moduloMotivo = QStringLiteral("Lectura (SVS-1835-MOTIVO) : ");
        t_.textoMotivo = QStringLiteral("No existe Código de Equivalencia Para Motivo Inversion ;");
        t_.textoLei = QStringLiteral("No existe Código de Equivalencia Para Contraparte (Identidad-LEI);");
        t_.textoTipo =
            QStringLiteral("No existe Código de Equivalencia Para Contraparte (TIPCONPART- IDENTIDAD);");
        t_.garantiaSC = false;
    }

    int run();

  private:
    // One contract's values its phases share: the contract row, its legs and what a phase leaves
    // for a later one.
    struct Swap {
        const core::Query& q;
        B7Contract c;
        B7Derived d{};
        Leg corto{}, largo{};
        QString tasaLarga{}, tasaCorta{}, monedaLarga{}, monedaCorta{};
        double tcMercado = 0, tcFuturo = 0;
        QString codigoCorto{}, codigoLargo{};  // the supervisor's method of each leg
        double diferencia = 0;                 // long less short, in pesos
        bool tsa = false;
        QString tipoContrato{};
        double nocionalLarga = 0, nocionalCorta = 0, margen = 0;
    };
    // The phases of one contract's row, in order (kPhases); false: an error row was added.
    bool objetivoYOperacion(Swap& w);
    bool piernas(Swap& w);
    bool monedas(Swap& w);
    bool cambios(Swap& w);
    bool valores(Swap& w);
    bool metodo(Swap& w);
    bool tipoContrato(Swap& w);
    bool identificacion(Swap& w);
    bool nocionalesYMargen(Swap& w);
    bool escribe(Swap& w);
    using Phase = bool (SwapRows::*)(Swap&);
    static const Phase kPhases[];

    bool row(const core::Query& q);
    bool exchange(const QString& moneda, double& valor) {
        bool found = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(moneda, nacional_, QStringLiteral("BC"), run_.fecha, valor,
                                                  found);
        if (!found)
            errores_.Inserta_Errores(QStringLiteral("Cálculo Swap"),
                                     QStringLiteral("No se encontró valor de cambio de ") + moneda +
                                         QStringLiteral(" a ") + nacional_ +
                                         QStringLiteral(". Con fecha : ") + core::DateToStr(run_.fecha));
        return found;
    }

    const B7RowsRun& run_;
    generator::ErrorList& errores_;
    B7Derivations d_;
    B7CounterpartyTexts t_;
    QString nacional_;
    core::Query ins_{db()};
};

int SwapRows::run() {
    auto& mem = DM_FuncionesMemory();
    mem.Carga_Valores_de_Cambio_Tramo_Mem(run_.fecha - 3, run_.fecha + 5, QString());
    DM_SupervisorValuationCaches().Carga_Metodos_Valuacion_Super_Mem(run_.fecha);
    nacional_ = DM_Comun().moneda_nacional();
    const generator::Scope s = generator::scopeOf(run_.consolida, run_.empresa, run_.cartera, run_.empresas,
                                                  run_.carteras, QStringLiteral("a."), QStringLiteral("S"));
    const QString sql =
        QStringLiteral(
            " FROM YQ_TRA_OMD a JOIN YQ_SYS_IDENTIDAD b ON b.Codigo_Identidad = a.Contraparte"
            " JOIN YQ_RES_MERCADO c ON c.Fecha_Cierre = :fecha AND c.Folio_Interno = a.Folio_Interno"
            " AND c.Transaccion = a.Transaccion AND c.Empresa = a.Empresa AND c.Item_Omd = 1"
            " LEFT JOIN YQ_TEMP_B7_MARGEN_PASO1 e ON e.Folio_Interno = a.Folio_Interno"
            " AND e.Transaccion = a.Transaccion AND e.Empresa = a.Empresa"
            " WHERE EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC i WHERE i.Codigo_Transaccion = a.Transaccion"
            " AND i.Implicancia = 'DERIVADO')") +
        s.sql;
    const auto bindAll = [&](core::Query& q) {
        q.bindDate(QStringLiteral(":fecha"), run_.fecha);
        q.bindAll(s.params);
        q.exec();
    };
    return walkContracts(
        QStringLiteral("SELECT a.*, '' AS Nemotecnico, '' AS Emisor, '' AS Instrumento, '' AS Serie,"
                       " b.Nombre_Fanta_Mat, b.Credencial, c.Motivo_Inv,"
                       " CASE WHEN e.Folio_Interno IS NULL THEN 0 ELSE 1 END AS Con_Margen") +
            sql,
        bindAll, run_.progress, [this](const core::Query& q) { return row(q); });
}

const SwapRows::Phase SwapRows::kPhases[] = {
    &SwapRows::objetivoYOperacion,
    &SwapRows::piernas,
    &SwapRows::monedas,
    &SwapRows::cambios,
    &SwapRows::valores,
    &SwapRows::metodo,
    &SwapRows::tipoContrato,
    &SwapRows::identificacion,
    &SwapRows::nocionalesYMargen,
    &SwapRows::escribe,
};

bool SwapRows::row(const core::Query& q) {
    errores_.setHolding(q);
    Swap w{q, contractOf(q, QStringLiteral("Motivo_Inv"))};
    for (const Phase phase : kPhases) {
        if (!(this->*phase)(w))
            return false;
    }
    return true;
}

bool SwapRows::objetivoYOperacion(Swap& w) {
    d_.objetivo(w.c, w.d);
    return d_.operacion(w.c, t_, w.d);
}

// Item 1 is the short leg, item 2 the long one.
bool SwapRows::piernas(Swap& w) {
    w.corto = readLeg(run_.fecha, w.c.empresa, w.c.transaccion, w.c.folio, 1);
    w.largo = readLeg(run_.fecha, w.c.empresa, w.c.transaccion, w.c.folio, 2);
    w.tasaLarga = rateLabel(w.largo);
    w.tasaCorta = rateLabel(w.corto);
    return true;
}

bool SwapRows::monedas(Swap& w) {
    bool found = false;
    w.monedaLarga = d_.equivalence(kSVS, QStringLiteral("MONEDA"), w.largo.moneda, &found);
    if (!found) {
        errores_.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835-MONEDA): "),
                                 QStringLiteral("No existe Código de Equivalencia Para Moneda (2) ;") +
                                     w.largo.moneda + QStringLiteral(" Folio : ") + w.c.folio);
        return false;
    }
    w.monedaCorta = d_.equivalence(kSVS, QStringLiteral("MONEDA"), w.corto.moneda, &found);
    if (!found) {
        errores_.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835-MONEDA): "),
                                 QStringLiteral("No existe Código de Equivalencia para MONEDA (3) :") +
                                     w.corto.moneda + QStringLiteral(" Folio : ") + w.c.folio);
        return false;
    }
    return true;
}

bool SwapRows::cambios(Swap& w) {
    return exchange(w.corto.moneda, w.tcMercado) &&
           exchange(w.q.asString(QStringLiteral("Moneda_Pacto")).trimmed(), w.tcFuturo);
}

// Each leg at market or at purchase value as the supervisor's method for it says; the long leg's
// method decides the contract's difference.
bool SwapRows::valores(Swap& w) {
    const B7Contract& c = w.c;
    const auto& super = DM_SupervisorValuationCaches();
    super.Busca_Valor_Super_Mem(QStringLiteral("SVS"), c.empresa, c.cartera,
                                DM_Variables_Menu().sPais_Usuario, w.corto.emisor, w.corto.instrumento,
                                w.corto.serie, c.motivo, w.codigoCorto);
    super.Busca_Valor_Super_Mem(QStringLiteral("SVS"), c.empresa, c.cartera, w.d.pais, w.largo.emisor,
                                w.largo.instrumento, w.largo.serie, c.motivo, w.codigoLargo);
    const bool largoMercado = w.codigoLargo.trimmed() == QLatin1String("MERCADO");
    w.diferencia = largoMercado ? w.largo.valorMdo - w.corto.valorMdo : w.largo.valorCpa - w.corto.valorCpa;
    w.tsa = DM_ComunInversiones().Existe_en_TSA(run_.fechaTSA, c.empresa, c.transaccion, c.folio, 2,
                                                QString(), run_.procesoTSA, run_.sProceso_TSA);
    return true;
}

bool SwapRows::metodo(Swap& w) {
    return d_.metodo(w.c, t_, w.d);
}

bool SwapRows::tipoContrato(Swap& w) {
    w.tipoContrato = w.q.asString(QStringLiteral("Tipo_Documento")).trimmed() == QLatin1String("SWAP-CC")
                         ? QStringLiteral("02")
                         : QStringLiteral("01");
    return true;
}

bool SwapRows::identificacion(Swap& w) {
    return d_.identificacion(w.c, t_, w.d);
}

// The long notional is the short leg's nominal in pesos and the short one the long leg's, in
// thousands; a leg without an exchange value counts as pesos.
bool SwapRows::nocionalesYMargen(Swap& w) {
    double tcNocional = 0;
    bool conValor = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(w.corto.moneda, nacional_, QStringLiteral("BC"), run_.fecha,
                                              tcNocional, conValor);
    w.nocionalLarga = conValor ? w.corto.valorNominal * tcNocional / 1000 : w.corto.valorNominal / 1000;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(w.largo.moneda, nacional_, QStringLiteral("BC"), run_.fecha,
                                              tcNocional, conValor);
    w.nocionalCorta = conValor ? w.largo.valorNominal * tcNocional / 1000 : w.largo.valorNominal / 1000;
    w.margen = w.q.asInt(QStringLiteral("Con_Margen")) == 0
                   ? 0
                   : DM_Comun().Redondeo(0, margenAsignado(run_.pid, run_.fecha, w.c.empresa, w.c.transaccion,
                                                           w.c.folio, w.c.contraparte) /
                                                1000);
    return true;
}

bool SwapRows::escribe(Swap& w) {
    if (ins_.sql().isEmpty())
        ins_.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_1835_B7_5 (EMPRESA, CARTERA, FECHA_PROCESO, CONTRAPARTE, OBJETIVO_CONTRATO,"
            " TIPO_OPERACION, FOLIO_OPERACION, ITEM_OPERACION, FECHA_OPERACION, FECHA_VENCIMIENTO, NOMBRE,"
            " NACIONALIDAD, RELACIONADO, CLASIF_RIESGO, MON_ACT_OBJ_POS_LAR, MON_ACT_OBJ_POS_COR, "
            "MONEDA_POS_LAR,"
            " MONEDA_POS_LAR_EQUIV, MONEDA_POS_COR, MONEDA_POS_COR_EQUIV, TASA_FUTURO_POS_LAR, "
            "TASA_FUTURO_POS_COR,"
            " TC_FUTURO, TASA_MERCADO_POS_LAR, TASA_MERCADO_POS_COR, TC_MERCADO, VALOR_PTE_POS_LAR,"
            " VALOR_PTE_POS_COR, VAL_RAZONABLE_ACT_OBJ, VAL_RAZONABLE_CONTRATO, ORIGEN_INFORMACION,"
            " ACT_RESPALDA_RES, NOMBRE_DEL_FONDO, NOMBRE_CARTERA, MONTO_ACTIVO_MARGEN, MONTO_ACTIVO, "
            "MONTO_PASIVO,"
            " EFECTOS_RESULTADOS, TSA, METOD_CLASIF_VALORIZ_EEFF, TIPO_CONTRATO, RUT_CONTRAPARTE_NACIONAL,"
            " LEI_CONTRAPARTE_EXTRANJERA, TIPO_CONTRAPARTE, CM_COMPENSACION_BILATERAL, TIPO_DOCUMENTACION,"
            " ANEXO_GARANTIA, NOCIONAL_POSICION_LARGA, NOCIONAL_POSICION_CORTA, TASA_FUT_CONTRA_POS_LARGA_EC,"
            " TASA_FUT_CONTRA_POS_CORTA_EC, VAL_RAZ_CONTRA_FEC_INFOR_EC, IDENTIFICADOR_GARANTIA) VALUES "
            "(:EMPRESA,"
            " :CARTERA, :FECHA_PROCESO, :CONTRAPARTE, :OBJETIVO, :TIPO_OPERACION, :FOLIO, 1, "
            ":FECHA_OPERACION,"
            " :FECHA_VENCIMIENTO, :NOMBRE, :NACIONALIDAD, :RELACIONADO, :CLASIF_RIESGO, :MON_LAR, :MON_COR,"
            " :MONEDA_LAR, :MONEDA_LAR_EQUIV, :MONEDA_COR, :MONEDA_COR_EQUIV, :TASA_FUT_LAR, :TASA_FUT_COR,"
            " :TC_FUTURO, :TASA_MDO_LAR, :TASA_MDO_COR, :TC_MERCADO, :VALOR_LAR, :VALOR_COR, :VAL_ACT_OBJ,"
            " :VAL_CONTRATO, :ORIGEN, :ACT_RESPALDA_RES, :NOMBRE_DEL_FONDO, :NOMBRE_CARTERA, :MARGEN, "
            ":ACTIVO,"
            " :PASIVO, :EFECTOS, :TSA, :METOD, :TIPO_CONTRATO, :RUT, :LEI, :TIPO_CONTRAPARTE, :CM,"
            " :TIPO_DOCUMENTACION, :ANEXO, :NOCIONAL_LARGA, :NOCIONAL_CORTA, :TASA_TIPO_LARGA, "
            ":TASA_TIPO_CORTA,"
            " :VAL_EC, '')"));
    const auto miles = [](double v) { return DM_Comun().Redondeo(0, v / 1000); };
    const auto valor = [](const Leg& leg, const QString& codigo) {
        return codigo.trimmed() == QLatin1String("MERCADO") ? leg.valorMdo : leg.valorCpa;
    };
    const auto b = [this](const char* name, const QVariant& v) {
        ins_.bind(QLatin1Char(':') + QLatin1String(name), v);
    };
    const B7Contract& c = w.c;
    const B7Derived& d = w.d;
    const core::Query& q = w.q;
    const Leg& largo = w.largo;
    const Leg& corto = w.corto;
    const double contrato = miles(w.diferencia);
    b("EMPRESA", c.empresa);
    b("CARTERA", c.cartera);
    ins_.bindDate(QStringLiteral(":FECHA_PROCESO"), run_.fecha);
    b("CONTRAPARTE", c.contraparte);
    b("OBJETIVO", d.objetivo.left(5));
    b("TIPO_OPERACION", d.tipoOperacion);
    b("FOLIO", c.folio);
    ins_.bindDate(QStringLiteral(":FECHA_OPERACION"), q.asDate(QStringLiteral("Fecha_Operacion")));
    ins_.bindDate(QStringLiteral(":FECHA_VENCIMIENTO"), q.asDate(QStringLiteral("Fecha_Vcto_Pacto")));
    b("NOMBRE", q.asString(QStringLiteral("Nombre_Fanta_Mat")).trimmed());
    b("NACIONALIDAD", d.nacionalidad);
    b("RELACIONADO", d.relacionado);
    b("CLASIF_RIESGO", d.clasifRiesgo);
    b("MON_LAR", largo.valorNominal);
    b("MON_COR", corto.valorNominal);
    b("MONEDA_LAR", largo.moneda);
    b("MONEDA_LAR_EQUIV", w.monedaLarga);
    b("MONEDA_COR", corto.moneda);
    b("MONEDA_COR_EQUIV", w.monedaCorta);
    b("TASA_FUT_LAR", w.tasaLarga);
    b("TASA_FUT_COR", w.tasaCorta);
    b("TC_FUTURO", w.tcFuturo);
    b("TASA_MDO_LAR", largo.tasaCompra);
    b("TASA_MDO_COR", corto.tasaCompra);
    b("TC_MERCADO", w.tcMercado);
    b("VALOR_LAR", miles(valor(largo, w.codigoLargo)));
    b("VALOR_COR", miles(valor(corto, w.codigoCorto)));
    b("VAL_ACT_OBJ", miles(q.asDouble(QStringLiteral("Valor_Invertido_UM")) * w.tcFuturo));
    b("VAL_CONTRATO", contrato);
    b("ORIGEN", run_.origen);
    b("ACT_RESPALDA_RES", d.actRespaldaRes);
    b("NOMBRE_DEL_FONDO", d.nombreDelFondo);
    b("NOMBRE_CARTERA", d.nombreCartera);
    b("MARGEN", w.margen);
    b("ACTIVO", w.diferencia > 0 ? contrato : 0.0);
    b("PASIVO", w.diferencia > 0 ? 0.0 : miles(-w.diferencia));
    b("EFECTOS", contrato);
    b("TSA", w.tsa ? QStringLiteral("SI") : QStringLiteral("NO"));
    b("METOD", d.metodo);
    b("TIPO_CONTRATO", w.tipoContrato);
    b("RUT", d.rut);
    b("LEI", d.lei);
    b("TIPO_CONTRAPARTE", d.tipoContraparte);
    b("CM", d.cmCompensacion);
    b("TIPO_DOCUMENTACION", d.tipoDocumentacion);
    b("ANEXO", d.anexoGarantia);
    b("NOCIONAL_LARGA", w.nocionalLarga);
    b("NOCIONAL_CORTA", w.nocionalCorta);
    b("TASA_TIPO_LARGA",
      largo.tasaFlotante == QLatin1String("N") ? QStringLiteral("01") : QStringLiteral("02"));
    b("TASA_TIPO_CORTA",
      corto.tasaFlotante == QLatin1String("N") ? QStringLiteral("01") : QStringLiteral("02"));
    b("VAL_EC", corto.valorMdo - largo.valorMdo);
    ins_.exec();
    return true;
}

}  // namespace

int writeSwapRows(const B7RowsRun& run, generator::ErrorList& errores) {
    SwapRows rows(run, errores);
    return rows.run();
}

}  // namespace circular1835::b7
