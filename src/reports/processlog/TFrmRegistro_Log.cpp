#include "reports/processlog/TFrmRegistro_Log.h"

#include "session/ModuleRegistry.h"

TFrmRegistro_Log::TFrmRegistro_Log(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrmRegistro_Log"));
    setWindowTitle(QStringLiteral("Registro Log"));
}

TFrmRegistro_Log& FrmRegistro_Log() {
    return session::ModuleRegistry::get<TFrmRegistro_Log>();
}
