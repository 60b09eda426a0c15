#include "reports/errors/TFrm_Lista_Errores.h"

#include "session/ModuleRegistry.h"

namespace {
constexpr int kLineSize = 250;
}

TFrm_Lista_Errores& Frm_Lista_Errores() {
    return session::ModuleRegistry::get<TFrm_Lista_Errores>();
}

TFrm_Lista_Errores::TFrm_Lista_Errores() : T_Paradox(QStringLiteral("T_Paradox")), frxReport1(QStringLiteral("Listado de Errores")) {
    T_Paradox.addField(QStringLiteral("Linea"), core::FieldType::String, kLineSize);
    Lbl_Titulo = QStringLiteral("Listado de Errores");
}

reports::Report& TFrm_Lista_Errores::prepareReport() {
    frxReport1.columns.clear();
    frxReport1.addColumn(QStringLiteral("Linea"), QString(), 100);
    frxReport1.notes = QStringList{Label_Proceso, Label_Fechas};
    reports::fillErrorReport(frxReport1, *this, T_Paradox);
    return frxReport1;
}

int TFrm_Lista_Errores::Preview() {
    return reports::previewErrorReport(prepareReport());
}

namespace Inf_Lista_Errores {

void Insert_Error_Conta(const QString& sLinea) {
    core::MemTable& table = Frm_Lista_Errores().T_Paradox;
    table.append();
    table.setValue(QStringLiteral("Linea"), sLinea.left(kLineSize));
    table.post();
}

}  // namespace Inf_Lista_Errores
