#include "circular1835/b1/registers/TFrm_InformeCobertura.h"

#include <QMarginsF>
#include <QPageSize>

namespace circular1835 {

TFrm_InformeCobertura::TFrm_InformeCobertura() : frxReport1(QStringLiteral("OPERACIONES CUBIERTAS POR DERIVADOS")) {
    reports::Report& r = frxReport1;
    r.title = QStringLiteral("OPERACIONES CUBIERTAS POR DERIVADOS");
    r.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    r.orientationFixed = true;
    const struct {
        const char* side;
        const char* suffix;
    } sides[] = {{"OMD ORIGINAL", "_Ori"}, {"OMD DE COBERTURA", "_Cob"}};
    for (const auto& side : sides) {
        const QString suffix = QString::fromLatin1(side.suffix);
        r.addColumn(QStringLiteral("Cartera") + suffix, QString::fromLatin1(side.side) + QStringLiteral("\nCARTERA"), 8);
        r.addColumn(QStringLiteral("Folio_Interno") + suffix, QStringLiteral("\nFOLIO"), 8);
        r.addColumn(QStringLiteral("Item_Omd") + suffix, QStringLiteral("\nITEM"), 4, reports::ColumnFormat::Number);
        r.addColumn(QStringLiteral("Emisor") + suffix, QStringLiteral("\nEMISOR"), 8);
        r.addColumn(QStringLiteral("Nemotecnico") + suffix, QStringLiteral("\nNEMOTECNICO"), 12);
        r.addColumn(QStringLiteral("Moneda_Instrum") + suffix, QStringLiteral("MONEDA\nINSTRUM"), 7);
    }
    r.addColumn(QStringLiteral("Activo_Calce"), QStringLiteral("ACTIVO\nCALCE"), 5);
}

reports::Report& TFrm_InformeCobertura::prepareReport(const core::MemTable& rows) {
    frxReport1.heading = reports::ReportHeading{Label_Razon_Social, Label_Direccion, Label_Ubicacion};
    frxReport1.setRows(rows);
    frxReport1.prepare();
    return frxReport1;
}

}  // namespace circular1835
