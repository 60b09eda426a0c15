#include "circular1835/b7/TFrmOpciones2007.h"

#include "circular1835/b7/TFrmIngOpciones2007.h"

namespace circular1835::b7 {

TFrmOpciones2007::TFrmOpciones2007(QWidget* parent)
    : DerivativeSetWindow("FrmOpciones2007", QStringLiteral("Mantención de Opciones Archivo B7 (1835)"),
                          QStringLiteral("T_TmpDatosB7_2"), optionsTable(), namedGrid(optionsTable()),
                          parent),
      T_TmpDatosB7_2(lista_) {}

std::unique_ptr<DerivativeEntryDialog> TFrmOpciones2007::makeDialog() {
    return std::make_unique<TFrmIngOpciones2007>(fechaProceso(), this);
}

}  // namespace circular1835::b7
