// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b12_b14/B14ReadStep.h"

#include <QDate>

#include "circular1835/b12_b14/B14WorkRow.h"
#include "circular1835/b12_b14/ProcessRowsReadBody.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "generator/GeneratorErrorList.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

// The equivalence of a process and object for a system code, the one valid at the date that starts
// last.
QString equivalence(const QString& alias, const char* proceso, const char* objeto, const QString& sistema) {
    return QStringLiteral(
               " LEFT JOIN YQ_SYS_EQUIVALEN %1 ON %1.Codigo_Proceso = '%2' AND %1.Codigo_Objeto = '%3'"
               " AND %1.Codigo_Sistema = %4 AND %1.Fecha_Desde = (SELECT MAX(x.Fecha_Desde) FROM "
               "YQ_SYS_EQUIVALEN x"
               " WHERE x.Codigo_Proceso = %1.Codigo_Proceso AND x.Codigo_Objeto = %1.Codigo_Objeto"
               " AND x.Codigo_Sistema = %1.Codigo_Sistema AND x.Fecha_Desde <= :fecha"
               " AND (x.Fecha_Hasta IS NULL OR x.Fecha_Hasta >= :fecha))")
        .arg(alias, QLatin1String(proceso), QLatin1String(objeto), sistema);
}

// One row per detail line of an open margin operation that pledges a committed position read into
// file B1, with its counterparty's identity, first address and country.
QString selection(const generator::Scope& scope) {
    return QStringLiteral(
               "SELECT a.CARTERA, a.FOLIO_INTERNO, a.ITEM_OMD, a.VALOR_NOMINAL AS A_NOMINAL,"
               " a.VALOR_PTE_UM_CPA, a.VALOR_PTE_MC_CPA, a.VALOR_PTE_UM_MDO, a.VALOR_PTE_MC_MDO,"
               " DetMar.VALOR_NOMINAL AS PRENDA, bb.INSTRUMENTO, b1.Nemotecnico_txt, b1.Moneda_Equiv,"
               " b1.PROVISION_UM, b1.PROVISION_MC, b1.VALOR_NOMINAL AS B1_NOMINAL, Margen.CONTRAPARTE AS C,"
               " e.RAZON_SOCIAL_PAT, e.CREDENCIAL, g.COD_PAIS AS PAIS, p.CLASIF_RIESGO AS RIESGO_PAIS,"
               " h.CODIGO_EMPRESA AS HOLDING, gc.TIPO AS CONTRATO, lei.Codigo_Equiv AS LEI,"
               " tg.Codigo_Equiv AS TIPO_GARANTIA, ig.Codigo_Equiv AS GARANTIA, ti.Codigo_Equiv AS "
               "TIPO_ACTIVO"
               " FROM YQ_RES_MERCADO a"
               " JOIN YQ_TRA_OMD b ON b.EMPRESA = a.EMPRESA AND b.TRANSACCION = a.TRANSACCION"
               " AND b.FOLIO_INTERNO = a.FOLIO_INTERNO"
               " JOIN YQ_TRA_OMD_DET_RF bb ON bb.EMPRESA = a.EMPRESA AND bb.TRANSACCION = a.TRANSACCION"
               " AND bb.FOLIO_INTERNO = a.FOLIO_INTERNO AND bb.ITEM_OMD = a.ITEM_OMD"
               " JOIN YQ_SUP_1835_B1 b1 ON b1.FECHA_PROCESO = a.FECHA_CIERRE AND b1.Empresa = a.EMPRESA"
               " AND b1.Transaccion = a.TRANSACCION AND b1.Folio_interno = a.FOLIO_INTERNO AND b1.Item_OMD = "
               "a.ITEM_OMD"
               " JOIN YQ_TRA_OMD_DET_RF DetMar ON DetMar.TRANSACCION = 'MARGEN' AND DetMar.EMPRESA = "
               "a.EMPRESA"
               " AND DetMar.FOLIO_INTERNO_REL = a.FOLIO_INTERNO AND DetMar.TRANSACCION_REL = a.TRANSACCION"
               " AND DetMar.ITEM_OMD_REL = a.ITEM_OMD"
               " JOIN YQ_TRA_OMD Margen ON Margen.FOLIO_INTERNO = DetMar.FOLIO_INTERNO"
               " AND Margen.TRANSACCION = DetMar.TRANSACCION AND Margen.EMPRESA = DetMar.EMPRESA"
               " AND Margen.FECHA_OPERACION <= :fecha AND Margen.FECHA_VCTO_PACTO > :fecha"
               " AND NOT EXISTS (SELECT 1 FROM YQ_TRA_OMD_PREPAGO_PACTO pp WHERE pp.FOLIO_INTERNO_REL = "
               "Margen.FOLIO_INTERNO AND pp.TRANSACCION_REL = Margen.TRANSACCION AND pp.EMPRESA_REL = "
               "Margen.EMPRESA"
               " AND pp.FECHA_PREPAGO <= :fecha)"
               " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.FOLIO = Margen.FOLIO_INTERNO"
               " AND n.TRANSACCION = Margen.TRANSACCION AND n.EMPRESA = Margen.EMPRESA)"
               " JOIN YQ_SYS_IDENTIDAD e ON e.CODIGO_IDENTIDAD = Margen.CONTRAPARTE"
               " JOIN YQ_SYS_ID_DIR d ON d.CODIGO_IDENTIDAD = e.CODIGO_IDENTIDAD AND d.ITEM_DIR = 1"
               " JOIN YQ_SYS_DESC_GEO g ON g.COD_DESC_DIVISION = d.CODIGO_GEO"
               " JOIN YQ_SYS_PAIS p ON p.COD_PAIS = g.COD_PAIS"
               " LEFT JOIN YQ_SYS_DEF_HOLDING h ON h.CODIGO_EMPRESA = b.CONTRAPARTE AND h.CODIGO_HOLDING = "
               "b.EMPRESA"
               " LEFT JOIN YQ_FIN_GARANT_CONTR gc ON gc.FECHA_PROCESO = :fecha AND gc.CONTRAPARTE = "
               "b.CONTRAPARTE") +
           equivalence(QStringLiteral("lei"), "LEI", "IDENTIDAD", QStringLiteral("e.CODIGO_IDENTIDAD")) +
           equivalence(QStringLiteral("tg"), "TIPGARAB14", "IDENTIDAD",
                       QStringLiteral("Margen.CONTRAPARTE")) +
           equivalence(QStringLiteral("ig"), "B14-GARAN", "IDENTIDAD", QStringLiteral("Margen.CONTRAPARTE")) +
           equivalence(QStringLiteral("ti"), "SVS-1835", "INSTRUM", QStringLiteral("bb.INSTRUMENTO")) +
           QStringLiteral(" WHERE a.FECHA_CIERRE = :fecha AND a.COMPROMETIDO = 'M'") + scope.sql;
}

class B14ReadBody : public ProcessRowsReadBody<B14WorkRow> {
  public:
    explicit B14ReadBody(ErrorList& errores) : ProcessRowsReadBody(selection), errores_(errores) {}

    // After the last row: the committed positions the file cannot report for want of their B1 row.
    bool nextPass(const ReadRun&, core::Query&) override {
        if (missingListed_)
            return false;
        missingListed_ = true;
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(
            QStringLiteral("SELECT DISTINCT a.TRANSACCION, a.FOLIO_INTERNO, a.CARTERA FROM YQ_RES_MERCADO a"
                           " WHERE a.FECHA_CIERRE = :fecha AND a.COMPROMETIDO = 'M' AND NOT EXISTS (SELECT 1 "
                           "FROM YQ_SUP_1835_B1 b1"
                           " WHERE b1.FECHA_PROCESO = a.FECHA_CIERRE AND b1.Empresa = a.EMPRESA AND "
                           "b1.Transaccion = a.TRANSACCION"
                           " AND b1.Folio_interno = a.FOLIO_INTERNO AND b1.Item_OMD = a.ITEM_OMD)"
                           " ORDER BY a.FOLIO_INTERNO, a.TRANSACCION, a.CARTERA"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.exec();
        errores_.setHolding(QString(), QString(), QString(), QString());
        while (q.next()) {
            const QString folio = q.asString(1).trimmed();
            errores_.Inserta_Errores(
                QStringLiteral("Folio Interno ") + folio,
                QStringLiteral("Folio Interno no existe en el B1, Folio Interno: ") + folio);
        }
        return false;
    }
    bool derive(const core::Query& r, ErrorList& errores) override;

  private:
    void bindRun(core::Query& q) const override { q.bindDate(QStringLiteral(":fecha"), fecha_); }

    ErrorList& errores_;
    bool missingListed_ = false;
};

bool B14ReadBody::derive(const core::Query& r, ErrorList& errores) {
    const auto text = [&](const char* column) { return r.asString(QString::fromLatin1(column)).trimmed(); };
    const auto number = [&](const char* column) { return r.asDouble(QString::fromLatin1(column)); };
    const QString c = text("C");
    const QString instrumento = text("INSTRUMENTO");
    const QString folio = text("FOLIO_INTERNO");
    errores.setHolding(text("Nemotecnico_txt"), QString(), instrumento, QString());
    const auto refuse = [&](const QString& mensaje) {
        errores.Inserta_Errores(QStringLiteral("Folio Interno ") + folio, mensaje);
        return false;
    };

    row_.reset();
    const QString pais = text("PAIS");
    const bool nacional = pais == QLatin1String("CL");
    QString rut = QStringLiteral("0");
    QString dv = QStringLiteral(" ");
    if (nacional) {
        // The credential is the RUT and its check digit joined by a hyphen; without one there is none.
        const QString credencial = text("CREDENCIAL");
        const qsizetype guion = credencial.indexOf(QLatin1Char('-'));
        rut = guion < 0 ? QString() : credencial.left(guion).trimmed();
        dv = guion < 0 ? QString() : credencial.mid(guion + 1).trimmed();
        if (rut.isEmpty() || rut == QLatin1String("0") || dv.isEmpty())
            return refuse(QStringLiteral("No existe o es errorneo  Rut para Contraparte: ") + c);
    } else if (text("LEI").isEmpty()) {
        return refuse(QStringLiteral("No existe Equivalencia (LEI- IDENTIDAD) para Contraparte: ") + c);
    }
    const QString tipoGarantia = text("TIPO_GARANTIA");
    if (tipoGarantia.isEmpty())
        return refuse(
            QStringLiteral(
                "No existe Equivalencia Tipo Garantia (TIPGARAB14 - IDENTIDAD) para Contraparte: ") +
            c);
    const QString tipoActivo = text("TIPO_ACTIVO");
    if (tipoActivo.isEmpty())
        return refuse(
            QStringLiteral("No existe Equivalencia Tipo Activo (SVS-1835 - INSTRUM ) para Instrumento: ") +
            instrumento);
    const QDate dia = core::ToQDate(fecha_);
    const QString identificador = (QStringLiteral("%1%2CG")
                                       .arg(dia.year(), 4, 10, QLatin1Char('0'))
                                       .arg(dia.month(), 2, 10, QLatin1Char('0')) +
                                   text("GARANTIA"))
                                      .trimmed();
    if (identificador.size() != 14)
        return refuse(
            QStringLiteral("No existe Equivalencia Identificador de Garantia o es mayor a 6 caracteres "
                           "(B14-GARAN - IDENTIDAD ) para Contraparte: ") +
            c + QStringLiteral(" Iden.de Garantia: ") + identificador);
    if (text("Nemotecnico_txt").isEmpty())
        return refuse(QStringLiteral("El Identificador de garantia del archivo B1 no Existe "));
    if (text("Moneda_Equiv").isEmpty())
        return refuse(QStringLiteral("la Moneda de garantia del archivo B1 no Existe "));

    bool rutOk = false;
    const double rutNumero = rut.toDouble(&rutOk);
    if (!rutOk)
        return refuse(QStringLiteral("No existe o es errorneo  Rut para Contraparte: ") + c);

    // The pledged share of the position, and of its provision by the B1 row's nominal.
    const double prenda = number("PRENDA");
    const double nominal = number("A_NOMINAL");
    const double nominalB1 = number("B1_NOMINAL");
    const double p = nominal != 0 ? prenda / nominal : 0;
    const double provisionShare = nominalB1 != 0 ? prenda / nominalB1 : 0;

    row_.EMPRESA = empresa_;
    row_.CARTERA = text("CARTERA");
    row_.FECHA_PROCESO = fecha_;
    row_.RUT_CONTRAPARTE_NACIONAL = rutNumero;
    row_.DV_CONTRAPARTE_NACIONAL = dv.left(1);
    row_.LEI_CONTRAPARTE_EXTRANJERA = nacional ? QString() : text("LEI");
    row_.NOMBRE_CONTRAPARTE_GARANTIA = text("RAZON_SOCIAL_PAT");
    row_.NACION_CONTRAPARTE_GARANTIA = pais;
    row_.RELACIONADO = text("HOLDING").isEmpty() ? QStringLiteral("NR") : QStringLiteral("RE");
    row_.POSICION_COMPANIA =
        text("CONTRATO") == QLatin1String("R") ? QStringLiteral("RG") : QStringLiteral("CG");
    row_.TIPO_GARANTIA = tipoGarantia;
    row_.IDENTIFICADOR_GARANTIA = identificador;
    row_.TIPO_ACTIVO_EN_GARANTIA = tipoActivo;
    row_.FOLIO_INSTRU_GARANTIA = number("FOLIO_INTERNO");
    row_.ITEM_INSTRU_GARANTIA = number("ITEM_OMD");
    row_.VALOR_NOMINAL_INSTRU_GARANTIA = prenda;
    row_.CODIGO_IDENTI_INSTRU_GARANTIA = text("Nemotecnico_txt");
    row_.MONEDA_DENOMI_ACTIVO_GARANTIA = text("Moneda_Equiv");
    row_.CLASIF_RIESGO_PAIS = text("RIESGO_PAIS");
    row_.VALOR_CONTAB_ACTIVO_GARAN_UM =
        p * (number("VALOR_PTE_UM_CPA") - number("PROVISION_UM") * provisionShare);
    // Rounded to units, then in thousands with its decimals.
    row_.VALOR_CONTAB_ACTIVO_GARAN_MC =
        DM_Comun().Redondeo(0, p * (number("VALOR_PTE_MC_CPA") - number("PROVISION_MC") * provisionShare)) /
        1000;
    row_.VALOR_RAZO_ACTIVO_GARAN_UM = p * number("VALOR_PTE_UM_MDO");
    // In thousands, then rounded to whole thousands.
    row_.VALOR_RAZO_ACTIVO_GARAN_MC = DM_Comun().Redondeo(0, p * number("VALOR_PTE_MC_MDO") / 1000);
    row_.CUENTA_EEFF_REGISTRO_GARANTIA = 0;
    row_.ORIGEN = QStringLiteral("PROCESO");
    return true;
}

}  // namespace

const generator::ReadFile& b14ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B14");
        f.caption = kCaptionGeneracionB14;
        f.workTable = QStringLiteral("YQ_SUP_1835_B14");
        f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
        f.replaceQuestion =
            QStringLiteral("Generacion de Archivo de Garantias de Derivados Ya Existe, Reemplaza");
        f.reading = QStringLiteral("Procesando Archivo B14 (1835)");
        f.finished = QStringLiteral("Proceso Finalizado");
        // No position pledged: the run's earlier rows go all the same.
        f.noRows = QStringLiteral("Proceso Finalizado");
        f.noRowsTitle = kCaptionGeneracionB14;
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB14(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones) {
    B14ReadBody body(errores);
    return generator::runReadStep(b14ReadFile(), form, errores, body, opciones);
}

}  // namespace circular1835
