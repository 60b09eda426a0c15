#include "annexes_var/annexes/AnnexReport.h"

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/LocalSql.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"

namespace annexes_var {

namespace {

using reports::ColumnFormat;

struct ReportLevel {
    const char* field;
    const char* footer;
    const char* order;
};

// Annex 1's choice of subtotal: the level it keeps and the order that brings its rows together.
constexpr ReportLevel kAnnex1Levels[] = {
    {"Cuenta_Fecu", "Total Cuenta",
     "a.Cuenta_Fecu, a.Tipo_Instrum, a.Rut_txt, a.Instrumento, a.Nemotecnico, a.Serie"},
    {"Tipo_Instrum", "Total Instrumento",
     "a.Tipo_Instrum, a.Cuenta_Fecu, a.Rut_txt, a.Instrumento, a.Nemotecnico, a.Serie"},
    {"Rut_Txt", "Total Emisor",
     "a.Rut_txt, a.Tipo_Instrum, a.Cuenta_Fecu, a.Instrumento, a.Nemotecnico, a.Serie"},
};

QString carteraLabel(const AnnexReportInputs& in) {
    if (in.scope.consolida)
        return QStringLiteral("CARTERA: ") + in.carteraTexto;
    QString descripcion, identidad, moneda, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(in.scope.empresa, in.scope.cartera, descripcion, identidad, moneda, prorrateo,
                               found);
    return QStringLiteral("CARTERA: ") + descripcion;
}

void addDebtColumns(reports::Report& r, bool annex1) {
    r.addColumn(QStringLiteral("Cuenta_Fecu"), QStringLiteral("CODIGO\nFECU"), 7);
    r.addColumn(QStringLiteral("Rut_Txt"), QStringLiteral("RUT\nEMISOR"), 9);
    r.addColumn(QStringLiteral("Dv_txt"), QString(), 2);
    r.addColumn(QStringLiteral("Tipo_Instrum"), QStringLiteral("TIPO\nINST"), 4);
    r.addColumn(QStringLiteral("Nemotecnico"), QStringLiteral("NEMOTECNICO"), 14);
    r.addColumn(QStringLiteral("Serie"), QStringLiteral("SERIE"), 8);
    r.addColumn(QStringLiteral("Fecha_Emision"), QStringLiteral("FECHA\nEMISION"), 9, ColumnFormat::Date);
    r.addColumn(QStringLiteral("Fecha_Compra"), QStringLiteral("FECHA\nCOMPRA"), 9, ColumnFormat::Date);
    r.addColumn(QStringLiteral("Plazo_Vcto"), QStringLiteral("PLAZO"), 6, ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Valor_Nominal"), QStringLiteral("VALOR\nNOMINAL"), 12, ColumnFormat::Number,
                2);
    r.addColumn(QStringLiteral("Moneda_Instrum"), QStringLiteral("MONEDA"), 6);
    r.addColumn(QStringLiteral("Valor_Invertido_MC"), QStringLiteral("VALOR\nCOMPRA"), 11,
                ColumnFormat::Number);
    r.addColumn(QStringLiteral("Tir_Cpa"), QStringLiteral("TIR\nCPA"), 6, ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Valor_Pte_MC_Cpa"), QStringLiteral("VALOR PTE.\nCOMPRA"), 11,
                ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Ajuste_Mercado"), QStringLiteral("AJUSTE\nMERCADO"), 11, ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Tir_Mdo"), QStringLiteral("TIR\nMDO"), 6, ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Valor_Pte_MC_Mdo"), QStringLiteral("VALOR PTE.\nMERCADO"), 11,
                ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Valor_Final_MC"), QStringLiteral("VALOR\nFINAL"), 11, ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Prohibicion"), QStringLiteral("PROHIB\nGRAB."), 4);
    r.addColumn(QStringLiteral("Clasif_Riesgo_Cpa"), QStringLiteral("CATEGORIA\nCPA."), 5);
    r.addColumn(QStringLiteral("Clasif_Riesgo_Cierre"), QStringLiteral("CATEGORIA\nMDO."), 5);
    r.addColumn(QStringLiteral("Sujeto_Pacto"), QStringLiteral("SUJETO\na PACTO"), 4);
    r.addColumn(QStringLiteral("Clasif_Inv"), QStringLiteral("CLASIF."), 4);
    if (annex1) {
        r.addColumn(QStringLiteral("Nominal_Vigente"), QStringLiteral("NOMINALES\nVIGENTES"), 12,
                    ColumnFormat::Number, 2);
    }
}

void addEquityColumns(reports::Report& r) {
    r.addColumn(QStringLiteral("Cuenta_Fecu"), QStringLiteral("CODIGO\nFECU"), 7);
    r.addColumn(QStringLiteral("Rut_Txt"), QStringLiteral("RUT\nEMISOR"), 9);
    r.addColumn(QStringLiteral("Dv_txt"), QString(), 2);
    r.addColumn(QStringLiteral("Tipo_Instrum"), QStringLiteral("TIPO\nINST"), 4);
    r.addColumn(QStringLiteral("Nemotecnico"), QStringLiteral("NEMOTECNICO"), 14);
    r.addColumn(QStringLiteral("Unidades"), QStringLiteral("UNIDADES"), 11, ColumnFormat::Number);
    r.addColumn(QStringLiteral("Pres_Bursatil"), QStringLiteral("PRESENCIA\nBURSATIL"), 7,
                ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("Valor_Costo"), QStringLiteral("VALOR\nCOSTO"), 11, ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Valor_Libro"), QStringLiteral("VALOR\nLIBRO"), 11, ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Valor_Bursatil"), QStringLiteral("VALOR\nBURSATIL"), 11, ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Provision"), QStringLiteral("PROVISION"), 11, ColumnFormat::Number);
    r.addColumn(QStringLiteral("Valor_Final"), QStringLiteral("VALOR\nFINAL"), 11, ColumnFormat::Number)
        .setTotal();
    r.addColumn(QStringLiteral("Prohibicion"), QStringLiteral("PROHIB."), 4);
    r.addColumn(QStringLiteral("Clasif_Riesgo_Cpa"), QStringLiteral("RIESGO\nCOMPRA"), 4);
    r.addColumn(QStringLiteral("Clasif_Riesgo_Cierre"), QStringLiteral("RIESGO\nCIERRE"), 4);
    r.addColumn(QStringLiteral("Serie"), QStringLiteral("SERIES"), 6);
}

}  // namespace

void buildAnnexReport(const AnnexReportInputs& in, reports::Report& report) {
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::Params params{{QStringLiteral(":fechaInforme"), core::ToQDate(in.fechaProceso)}};
    AnnexScope scope = in.scope;
    scope.cartera = scope.cartera.trimmed();
    // AnnexScope binds into a Query; the report's rows come through the local reader, so its
    // parameters are listed here the same way.
    if (scope.consolida) {
        params.append({QStringLiteral(":scopePid"), scope.pid});
        params.append({QStringLiteral(":scopePid2"), scope.pid});
    } else {
        params.append({QStringLiteral(":scopeEmpresa"), scope.empresa});
        params.append({QStringLiteral(":scopeCartera"), scope.cartera});
    }
    const QString filter = scope.filter(QStringLiteral("a.Empresa"), QStringLiteral("a.Cartera"));
    report.name = QStringLiteral("CIRCULAR #1122 al ") + in.fechaTexto;
    report.title = report.name;
    report.totalLabel = QStringLiteral("Total Final");
    report.pageLayout =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                    in.anexo == 1 ? QMarginsF(7, 5, 5, 5) : QMarginsF(10, 5, 10, 5), QPageLayout::Millimeter);
    report.orientationFixed = true;

    if (in.anexo == 3) {
        report.subtitles = {QStringLiteral("ACCIONES"), carteraLabel(in)};
        addEquityColumns(report);
        report.addGroup(QStringLiteral("Campo_Clave"), QString(), QStringLiteral("Total Parcial"));
        core::MemTable rows = core::selectFrom(
            db.handle(),
            QStringLiteral("SELECT a.Empresa, a.Cartera, a.FECHA_PROCESO, a.Rut_txt AS Rut_Txt, a.Dv_txt,"
                           " a.Cuenta_Fecu, a.Emisor, a.Instrumento, a.Serie, a.Nemotecnico, a.Prohibicion,"
                           " a.Unidades, a.Pres_Bursatil, a.Valor_Costo, a.Valor_Final, a.Valor_Libro,"
                           " a.Valor_Bursatil, a.Provision AS Provision_tot, 0.5 AS Provision,"
                           " a.Clasif_Riesgo_Cpa, a.Clasif_Riesgo_Cierre, a.Tipo_Instrum,"
                           " a.Tipo_Instrum AS Campo_Clave, a.INSTRUMENTO_EQUIV, a.TIPO_FONDO, a.PAIS,"
                           " a.CUSTODIA, a.CUSTODIA_INV FROM YQ_SUP_1122_ANEXO3 a"
                           " WHERE a.FECHA_PROCESO = :fechaInforme AND ") +
                filter + QStringLiteral(" ORDER BY a.Tipo_Instrum, a.Cartera, a.Nemotecnico"),
            params, {{QStringLiteral("Provision"), core::FieldType::Float}});
        // The annex keeps the provision in pesos; the report shows it in thousands.
        for (rows.first(); !rows.eof(); rows.next()) {
            rows.edit();
            rows.setValue(QStringLiteral("Provision"),
                          DM_Comun().redondeo_moneda(QStringLiteral("CLP"),
                                                     rows.asFloat(QStringLiteral("Provision_tot")) / 1000,
                                                     in.fechaProceso));
            rows.post();
        }
        report.setRows(rows);
        return;
    }

    const bool annex1 = in.anexo == 1;
    const QString table =
        annex1 ? QStringLiteral("YQ_SUP_1122_ANEXO1") : QStringLiteral("YQ_SUP_1122_ANEXO2");
    report.subtitles = {annex1 ? QStringLiteral("INSTRUMENTOS DE DEUDA SERIADOS")
                               : QStringLiteral("INSTRUMENTOS DE DEUDA UNICOS"),
                        carteraLabel(in)};
    addDebtColumns(report, annex1);
    QString order;
    if (annex1) {
        const ReportLevel& level = kAnnex1Levels[qBound(0, in.totalizado, 2)];
        report.addGroup(QString::fromLatin1(level.field), QString(), QString::fromLatin1(level.footer));
        order = QString::fromLatin1(level.order);
    } else {
        report.addGroup(QStringLiteral("Campo_Clave"), QString(), QStringLiteral("Total Parcial"));
        order = QStringLiteral("a.Cuenta_Fecu, a.Rut_txt, a.Tipo_Instrum");
    }
    const QString clave = db.dialect().concat(
        {QStringLiteral("a.Cuenta_Fecu"), QStringLiteral("a.Rut_txt"), QStringLiteral("a.Tipo_Instrum")});
    QString sql =
        QStringLiteral(
            "SELECT a.Empresa, a.Cartera, a.Transaccion, a.Folio_interno, a.Item_OMD, a.FECHA_PROCESO,"
            " a.Rut_txt AS Rut_Txt, a.Dv_txt, a.Cuenta_Fecu, a.Emisor, a.Instrumento, a.Serie,"
            " a.Nemotecnico, a.Fecha_Emision, a.Fecha_Compra, a.Plazo_Vcto, a.Valor_Nominal,"
            " a.Moneda_Instrum, a.Moneda_Equiv, a.Valor_Invertido_MC, a.Tir_Cpa, a.Valor_Pte_MC_Cpa,"
            " a.Tir_Mdo, a.Valor_Pte_MC_Mdo, a.Valor_Final_MC, a.Prohibicion, a.Clasif_Riesgo_Cpa,"
            " a.Clasif_Riesgo_Cierre, a.Sujeto_Pacto, a.Clasif_Inv, a.Tipo_Instrum,"
            " b.Valor_Nominal AS Nominal_Compra, %1 a.INSTRUMENTO_EQUIV, a.TIPO_FONDO, a.PAIS,"
            " a.CUSTODIA, a.CUSTODIA_INV, %2 AS Campo_Clave,"
            " a.Valor_Final_MC - a.Valor_Pte_MC_Cpa AS Ajuste_Mercado"
            " FROM %3 a JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = a.Empresa"
            " AND b.Transaccion = a.Transaccion AND b.Folio_Interno = a.Folio_interno"
            " AND b.Item_Omd = a.Item_OMD WHERE a.FECHA_PROCESO = :fechaInforme AND ")
            .arg(annex1 ? QStringLiteral("a.Nominal_Vigente,") : QString(), clave, table) +
        filter;
    if (!annex1) {
        sql += QStringLiteral(
            " AND b.Instrumento NOT IN (SELECT fx.Codigo_Sistema FROM YQ_SYS_EQUIVALEN fx WHERE "
            "fx.Codigo_Proceso ="
            " 'SUPER' AND fx.Codigo_Objeto = 'INSTRUM' AND fx.Codigo_Equiv IN ('CFM', 'CFI'))");
    }
    report.setRowsFromSql(sql + QStringLiteral(" ORDER BY ") + order, params,
                          {{QStringLiteral("Ajuste_Mercado"), core::FieldType::Float}});
}

bool showAnnexReport(const AnnexReportInputs& in) {
    if (in.carteraTexto.trimmed().isEmpty()) {
        core::ui().error(in.caption, QStringLiteral("Debe Seleccionar Cartera"));
        return false;
    }
    if (in.fechaProceso == 0) {
        core::ui().error(in.caption, QStringLiteral("Debe Seleccionar Fecha Proceso"));
        return false;
    }
    reports::Report report;
    try {
        buildAnnexReport(in, report);
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return false;
    }
    TFrmRPreview preview;
    preview.Table_Qry = 1;
    preview.Table_Excel.copyFrom(report.rows());
    preview.ShowReport(report);
    return true;
}

}  // namespace annexes_var
