#include "argentina/ssn/TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina.h"

#include "argentina/ssn/DepositComputation.h"
#include "argentina/ssn/DepositFiles.h"

using namespace argentina::ssn;

namespace {

DataSetWindow plazoFijoWindow() {
    DataSetWindow window;
    window.objectName = QStringLiteral("frmGenera_Archivo_Plazo_Fijo_SSN_Argentina");
    window.member = &plazoFijoMember();
    window.listing = generator::ErrorListing::DistinctByModule;
    window.erroresTitulo = QStringLiteral("Errores en Generación archivo Plazo Fijo SSN");
    window.erroresNombre = QStringLiteral("Errores en Generación de archivo de Plazo Fijo SSN");
    return window;
}

}  // namespace

TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina::TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina(QWidget* parent)
    : SsnDataSetWindow(plazoFijoWindow(), parent) {}

void TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina::computeDataSet(const RunContext& context) {
    computePlazoFijo(context);
}

void TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina::writeText(const SsnInputs& inputs, const QStringList&) {
    writePlazoFijoText(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina::exportExcel(const SsnInputs& inputs, const QStringList&) {
    exportPlazoFijoExcel(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina::writeJson(const SsnInputs& inputs) {
    writePlazoFijoJson(inputs.closing, windowTitle());
}
