#include "argentina/ssn/TfrmGenera_Archivo_Posicion_SSN_Argentina.h"

#include "argentina/ssn/StockClassification.h"
#include "argentina/ssn/StockFiles.h"

using namespace argentina::ssn;

namespace {

DataSetWindow stockWindow() {
    DataSetWindow window;
    window.objectName = QStringLiteral("frmGenera_Archivo_Posicion_SSN_Argentina");
    window.member = &stockMember();
    window.listing = generator::ErrorListing::AsListed;
    window.erroresTitulo = QStringLiteral("Errores en Generación archivo Stock SSN");
    window.erroresNombre = QStringLiteral("Errores en Generación de archivo de Stock SSN");
    return window;
}

}  // namespace

TfrmGenera_Archivo_Posicion_SSN_Argentina::TfrmGenera_Archivo_Posicion_SSN_Argentina(QWidget* parent)
    : SsnDataSetWindow(stockWindow(), parent) {}

void TfrmGenera_Archivo_Posicion_SSN_Argentina::computeDataSet(const RunContext& context) {
    computeStock(context);
}

void TfrmGenera_Archivo_Posicion_SSN_Argentina::writeText(const SsnInputs& inputs,
                                                          const QStringList& carteras) {
    writeStockText(inputs.closing, carteras, windowTitle());
}

void TfrmGenera_Archivo_Posicion_SSN_Argentina::exportExcel(const SsnInputs& inputs,
                                                            const QStringList& carteras) {
    exportStockExcel(inputs.closing, carteras, windowTitle());
}

void TfrmGenera_Archivo_Posicion_SSN_Argentina::writeJson(const SsnInputs& inputs) {
    writeStockJson(inputs.closing, windowTitle());
}
