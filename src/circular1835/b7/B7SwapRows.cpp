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
        sql,
        QStringLiteral("SELECT a.*, '' AS Nemotecnico, '' AS Emisor, '' AS Instrumento, '' AS Serie,"
                       " b.Nombre_Fanta_Mat, b.Credencial, c.Motivo_Inv,"
                       " CASE WHEN e.Folio_Interno IS NULL THEN 0 ELSE 1 END AS Con_Margen") +
            sql,
        bindAll, run_.progress, [this](const core::Query& q) { return row(q); });
}

bool SwapRows::row(const core::Query& q) {
    errores_.setHolding(q);
    const B7Contract c = contractOf(q, QStringLiteral("Motivo_Inv"));
    B7Derived d;
    d_.objetivo(c, d);
    if (!d_.operacion(c, t_, d))
        return false;
    const Leg corto = readLeg(run_.fecha, c.empresa, c.transaccion, c.folio, 1);
    const Leg largo = readLeg(run_.fecha, c.empresa, c.transaccion, c.folio, 2);
    const QString tasaLarga = rateLabel(largo);
    const QString tasaCorta = rateLabel(corto);
    bool found = false;
    const QString monedaLarga = d_.equivalence(kSVS, QStringLiteral("MONEDA"), largo.moneda, &found);
    if (!found) {
        errores_.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835-MONEDA): "),
                                 QStringLiteral("No existe Código de Equivalencia Para Moneda (2) ;") +
                                     largo.moneda + QStringLiteral(" Folio : ") + c.folio);
        return false;
    }
    const QString monedaCorta = d_.equivalence(kSVS, QStringLiteral("MONEDA"), corto.moneda, &found);
    if (!found) {
        errores_.Inserta_Errores(QStringLiteral("Equivalencia(SVS-1835-MONEDA): "),
                                 QStringLiteral("No existe Código de Equivalencia para MONEDA (3) :") +
                                     corto.moneda + QStringLiteral(" Folio : ") + c.folio);
        return false;
    }
    double tcMercado = 0, tcFuturo = 0;
    if (!exchange(corto.moneda, tcMercado) ||
        !exchange(q.asString(QStringLiteral("Moneda_Pacto")).trimmed(), tcFuturo))
        return false;

    const auto& super = DM_SupervisorValuationCaches();
    QString codigoCorto, codigoLargo;
    super.Busca_Valor_Super_Mem(QStringLiteral("SVS"), c.empresa, c.cartera,
                                DM_Variables_Menu().sPais_Usuario, corto.emisor, corto.instrumento,
                                corto.serie, c.motivo, codigoCorto);
    super.Busca_Valor_Super_Mem(QStringLiteral("SVS"), c.empresa, c.cartera, d.pais, largo.emisor,
                                largo.instrumento, largo.serie, c.motivo, codigoLargo);
    const auto valor = [](const Leg& leg, const QString& codigo) {
        return codigo.trimmed() == QLatin1String("MERCADO") ? leg.valorMdo : leg.valorCpa;
    };
    const bool largoMercado = codigoLargo.trimmed() == QLatin1String("MERCADO");
    const double diferencia =
        largoMercado ? largo.valorMdo - corto.valorMdo : largo.valorCpa - corto.valorCpa;
    const bool tsa = DM_ComunInversiones().Existe_en_TSA(run_.fechaTSA, c.empresa, c.transaccion, c.folio, 2,
                                                         QString(), run_.procesoTSA, run_.sProceso_TSA);
    if (!d_.metodo(c, t_, d))
        return false;
    const QString tipoContrato =
        q.asString(QStringLiteral("Tipo_Documento")).trimmed() == QLatin1String("SWAP-CC")
            ? QStringLiteral("02")
            : QStringLiteral("01");
    if (!d_.identificacion(c, t_, d))
        return false;

    auto& comun = DM_Comun();
    const auto miles = [&comun](double v) { return comun.Redondeo(0, v / 1000); };
    double tcNocional = 0;
    bool conValor = false;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(corto.moneda, nacional_, QStringLiteral("BC"), run_.fecha,
                                              tcNocional, conValor);
    const double nocionalLarga =
        conValor ? corto.valorNominal * tcNocional / 1000 : corto.valorNominal / 1000;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(largo.moneda, nacional_, QStringLiteral("BC"), run_.fecha,
                                              tcNocional, conValor);
    const double nocionalCorta =
        conValor ? largo.valorNominal * tcNocional / 1000 : largo.valorNominal / 1000;
    const double margen =
        q.asInt(QStringLiteral("Con_Margen")) == 0
            ? 0
            : miles(margenAsignado(run_.pid, run_.fecha, c.empresa, c.transaccion, c.folio, c.contraparte));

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
    const auto b = [this](const char* name, const QVariant& v) {
        ins_.bind(QLatin1Char(':') + QLatin1String(name), v);
    };
    const double contrato = miles(diferencia);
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
    b("MONEDA_LAR_EQUIV", monedaLarga);
    b("MONEDA_COR", corto.moneda);
    b("MONEDA_COR_EQUIV", monedaCorta);
    b("TASA_FUT_LAR", tasaLarga);
    b("TASA_FUT_COR", tasaCorta);
    b("TC_FUTURO", tcFuturo);
    b("TASA_MDO_LAR", largo.tasaCompra);
    b("TASA_MDO_COR", corto.tasaCompra);
    b("TC_MERCADO", tcMercado);
    b("VALOR_LAR", miles(valor(largo, codigoLargo)));
    b("VALOR_COR", miles(valor(corto, codigoCorto)));
    b("VAL_ACT_OBJ", miles(q.asDouble(QStringLiteral("Valor_Invertido_UM")) * tcFuturo));
    b("VAL_CONTRATO", contrato);
    b("ORIGEN", run_.origen);
    b("ACT_RESPALDA_RES", d.actRespaldaRes);
    b("NOMBRE_DEL_FONDO", d.nombreDelFondo);
    b("NOMBRE_CARTERA", d.nombreCartera);
    b("MARGEN", margen);
    b("ACTIVO", diferencia > 0 ? contrato : 0.0);
    b("PASIVO", diferencia > 0 ? 0.0 : miles(-diferencia));
    b("EFECTOS", contrato);
    b("TSA", tsa ? QStringLiteral("SI") : QStringLiteral("NO"));
    b("METOD", d.metodo);
    b("TIPO_CONTRATO", tipoContrato);
    b("RUT", d.rut);
    b("LEI", d.lei);
    b("TIPO_CONTRAPARTE", d.tipoContraparte);
    b("CM", d.cmCompensacion);
    b("TIPO_DOCUMENTACION", d.tipoDocumentacion);
    b("ANEXO", d.anexoGarantia);
    b("NOCIONAL_LARGA", nocionalLarga);
    b("NOCIONAL_CORTA", nocionalCorta);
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
