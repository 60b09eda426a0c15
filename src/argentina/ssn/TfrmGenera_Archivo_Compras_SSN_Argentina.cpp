#include "argentina/ssn/TfrmGenera_Archivo_Compras_SSN_Argentina.h"

#include "argentina/ssn/OperationComputation.h"
#include "argentina/ssn/OperationFiles.h"

using namespace argentina::ssn;

namespace {

DataSetWindow comprasWindow() {
    DataSetWindow window;
    window.objectName = QStringLiteral("frmGenera_Archivo_Compras_SSN_Argentina");
    window.member = &comprasMember();
    window.gaapParts[0] = false;
    window.gaapParts[2] = true;
    window.listing = generator::ErrorListing::DistinctByModule;
    window.erroresTitulo = QStringLiteral("Errores en Generación archivo Compras SSN");
    window.erroresNombre = QStringLiteral("Errores en Generación de archivo de Compras SSN");
    return window;
}

}  // namespace

TfrmGenera_Archivo_Compras_SSN_Argentina::TfrmGenera_Archivo_Compras_SSN_Argentina(QWidget* parent)
    : SsnDataSetWindow(comprasWindow(), parent) {}

void TfrmGenera_Archivo_Compras_SSN_Argentina::computeDataSet(const RunContext& context) {
    computeCompras(context);
}

void TfrmGenera_Archivo_Compras_SSN_Argentina::writeText(const SsnInputs& inputs, const QStringList&) {
    writeComprasText(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Compras_SSN_Argentina::exportExcel(const SsnInputs& inputs, const QStringList&) {
    exportComprasExcel(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Compras_SSN_Argentina::writeJson(const SsnInputs& inputs) {
    writeComprasJson(inputs.closing, windowTitle());
}
