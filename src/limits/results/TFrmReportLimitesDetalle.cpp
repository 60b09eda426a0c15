#include "limits/results/TFrmReportLimitesDetalle.h"

#include <QMarginsF>
#include <QPageSize>

namespace limits {

TFrmReportLimitesDetalle::TFrmReportLimitesDetalle() {
    reports::Report& r = ReportLimites;
    r.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                               QPageLayout::Millimeter);
    r.orientationFixed = true;
    r.totalLabel.clear();
    using reports::ColumnFormat;
    r.addColumn(QStringLiteral("FOLIO_INTERNO"), QStringLiteral("FOLIO OMD"), 9);
    r.addColumn(QStringLiteral("EMISOR"), QStringLiteral("EMISOR"), 9);
    r.addColumn(QStringLiteral("INSTRUMENTO"), QStringLiteral("INSTRUMENTO"), 9);
    r.addColumn(QStringLiteral("SERIE"), QStringLiteral("SERIE"), 12);
    r.addColumn(QStringLiteral("NEMOTECNICO"), QStringLiteral("NEMOTECNICO"), 14);
    r.addColumn(QStringLiteral("MONEDA_INSTRUM"), QStringLiteral("MONEDA\nINST."), 6);
    r.addColumn(QStringLiteral("VALOR_NOMINAL"), QStringLiteral("NOMINALES"), 14, ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("VALOR_PTE_MC_CPA"), QStringLiteral("VALOR PRESENTE"), 14, ColumnFormat::Number, 2).setTotal();
    r.addColumn(QStringLiteral("CLASIF_RIESGO"), QStringLiteral("CLASIFICACION\nRIESGO"), 9);
    r.addColumn(QStringLiteral("CLASIF_LIMITE"), QStringLiteral("CLASIFICACION\nPERMITIDA"), 9);
    r.addColumn(QStringLiteral("CODIGO_RTPR"), QStringLiteral("GRUPO\nINSTRUMENTO"), 9);
    r.addColumn(QStringLiteral("CODIGO_LIMITE"), QStringLiteral("CODIGO\nLIMITE"), 14);
    // The portfolio's sum stands alone under its column.
    r.addGroup(QStringLiteral("CARTERA"), QStringLiteral("CARTERA : %1"), QStringLiteral(" "));
}

reports::Report& TFrmReportLimitesDetalle::prepareReport(const core::MemTable& holdings) {
    reports::Report& r = ReportLimites;
    r.name = Lbl_Titulo;
    r.title = Lbl_Titulo;
    r.heading = reports::ReportHeading{Label_Razon_Social, Label_Direccion, Label_Ubicacion};
    r.setRows(holdings);
    r.prepare();
    return r;
}

}  // namespace limits
