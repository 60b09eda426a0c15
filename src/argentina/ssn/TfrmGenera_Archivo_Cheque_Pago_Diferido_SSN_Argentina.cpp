#include "argentina/ssn/TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina.h"

#include "argentina/ssn/DepositComputation.h"
#include "argentina/ssn/DepositFiles.h"

using namespace argentina::ssn;

namespace {

DataSetWindow chequeWindow() {
    DataSetWindow window;
    window.objectName = QStringLiteral("frmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina");
    window.member = &chequeMember();
    window.listing = generator::ErrorListing::DistinctByModule;
    window.erroresTitulo = QStringLiteral("Errores en Generación archivo Cheque Pago Diferido SSN");
    window.erroresNombre = QStringLiteral("Errores en Generación de archivo de Cheque Pago Diferido SSN");
    return window;
}

}  // namespace

TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina::TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina(
    QWidget* parent)
    : SsnDataSetWindow(chequeWindow(), parent) {}

void TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina::computeDataSet(const RunContext& context) {
    computeCheques(context);
}

void TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina::writeText(const SsnInputs& inputs,
                                                                      const QStringList&) {
    writeChequeText(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina::exportExcel(const SsnInputs& inputs,
                                                                        const QStringList&) {
    exportChequeExcel(inputs.closing, windowTitle());
}

void TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina::writeJson(const SsnInputs& inputs) {
    writeChequeJson(inputs.closing, windowTitle());
}
