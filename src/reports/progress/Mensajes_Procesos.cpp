#include "reports/progress/Mensajes_Procesos.h"

#include "reports/progress/TFrmMensajesProcesos.h"

namespace Mensajes_Procesos {

void Inicializar_Progreso(TDateTime dFecha_Inicio, TDateTime dFecha_Final) {
    if (FrmMensajesProcesos != nullptr) {
        FrmMensajesProcesos->Inicializar_Progreso(dFecha_Inicio, dFecha_Final);
    }
}

void Inicializar_Progreso_Reg(int iMax_regs) {
    if (FrmMensajesProcesos != nullptr) {
        FrmMensajesProcesos->Inicializar_Progreso_Reg(iMax_regs);
    }
}

void Mostrar_Progreso_Reg() {
    if (FrmMensajesProcesos != nullptr) {
        FrmMensajesProcesos->Mostrar_Progreso_Reg();
    }
}

void Mostrar_Mensaje(const QString& sMensaje, bool& bAbortar) {
    if (FrmMensajesProcesos != nullptr) {
        FrmMensajesProcesos->Mostrar_Mensaje(sMensaje, bAbortar);
    }
}

void Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                               const QString& sUsuario, const QString& sRegistro,
                               const QString& sModulo_Error, const QString& sDescripcion) {
    if (FrmMensajesProcesos != nullptr) {
        FrmMensajesProcesos->Insertar_Registro_Errores(sEmpresa, sProceso, dFecha_Hora, sUsuario, sRegistro,
                                                       sModulo_Error, sDescripcion);
    }
}

void Insertar_Registro_Errores_Mesa(const QString& sEmpresa, const QString& sProceso, TDateTime dFecha_Hora,
                                    const QString& sUsuario, const QString& sRegistro,
                                    const QString& sModulo_Error, const QString& sDescripcion,
                                    const QString& sNivel) {
    if (FrmMensajesProcesos != nullptr) {
        FrmMensajesProcesos->Insertar_Registro_Errores_Mesa(sEmpresa, sProceso, dFecha_Hora, sUsuario,
                                                            sRegistro, sModulo_Error, sDescripcion, sNivel);
    }
}

void Termino_proceso(RunEnd fin) {
    if (FrmMensajesProcesos != nullptr) {
        FrmMensajesProcesos->Termino_proceso(fin);
    }
}

}  // namespace Mensajes_Procesos
