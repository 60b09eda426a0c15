#include "argentina/ssn/TfrmGenera_Archivo_Ventas_SSN_Argentina.h"

#include "argentina/ssn/OperationComputation.h"
#include "argentina/ssn/OperationFiles.h"

using namespace argentina::ssn;

namespace {

DataSetWindow ventasWindow() {
    DataSetWindow window;
    window.objectName = QStringLiteral("frmGenera_Archivo_Ventas_SSN_Argentina");
    window.member = &ventasMember();
    window.gaapParts[0] = false;
    window.gaapParts[3] = true;
    window.gaapParts[4] = true;
    window.listing = generator::ErrorListing::DistinctByModule;
    window.erroresTitulo = QStringLiteral("Errores en Generación archivo Ventas SSN");
    window.erroresNombre = QStringLiteral("Errores en Generación archivo Ventas SSN");
    return window;
}

}  // namespace

TfrmGenera_Archivo_Ventas_SSN_Argentina::TfrmGenera_Archivo_Ventas_SSN_Argentina(QWidget* parent)
    : SsnDataSetWindow(ventasWindow(), parent) {}

void TfrmGenera_Archivo_Ventas_SSN_Argentina::computeDataSet(const RunContext& context) {
    computeVentas(context);
}

void TfrmGenera_Archivo_Ventas_SSN_Argentina::writeText(const SsnInputs& inputs, const QStringList&) {
    writeVentasText(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Ventas_SSN_Argentina::exportExcel(const SsnInputs& inputs, const QStringList&) {
    exportVentasExcel(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Ventas_SSN_Argentina::writeJson(const SsnInputs& inputs) {
    writeVentasJson(inputs.closing, windowTitle());
}
