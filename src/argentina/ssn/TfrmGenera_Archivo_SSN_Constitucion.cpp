#include "argentina/ssn/TfrmGenera_Archivo_SSN_Constitucion.h"

#include "argentina/ssn/DepositComputation.h"
#include "argentina/ssn/DepositFiles.h"

using namespace argentina::ssn;

namespace {

DataSetWindow constitucionWindow() {
    DataSetWindow window;
    window.objectName = QStringLiteral("frmGenera_Archivo_SSN_Constitucion");
    window.member = &constitucionMember();
    window.erroresTitulo = QStringLiteral("Errores en Generación archivo Constitución SSN");
    window.erroresNombre = QStringLiteral("Errores en Generación de archivo de Constitución SSN");
    return window;
}

}  // namespace

TfrmGenera_Archivo_SSN_Constitucion::TfrmGenera_Archivo_SSN_Constitucion(QWidget* parent)
    : SsnDataSetWindow(constitucionWindow(), parent) {}

void TfrmGenera_Archivo_SSN_Constitucion::computeDataSet(const RunContext& context) {
    computeConstituciones(context);
}

void TfrmGenera_Archivo_SSN_Constitucion::writeText(const SsnInputs& inputs, const QStringList&) {
    writeConstitucionText(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_SSN_Constitucion::exportExcel(const SsnInputs& inputs, const QStringList&) {
    exportConstitucionExcel(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_SSN_Constitucion::writeJson(const SsnInputs& inputs) {
    writeConstitucionJson(inputs.closing, windowTitle());
}
