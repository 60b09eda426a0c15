#include <QDir>

#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/AnsiTextFile.h"
#include "core/Strings.h"
#include "session/DM_Comun.h"

QString Tdm_Proyeccion_Vctos::Nombre_Archivo_Log(const QString& sDirectorio, const QString& sFecha_Corte) {
    return sDirectorio + QDir::separator() + QStringLiteral("ProyVctos") + sFecha_Corte.mid(0, 2) +
           sFecha_Corte.mid(3, 2) + sFecha_Corte.mid(8, 2) + QStringLiteral(".TXT");
}

void Tdm_Proyeccion_Vctos::Abre_Log() {
    F.reset();
    if (!bImplica_LOG) {
        return;
    }
    F = std::make_unique<core::AnsiTextFile>(sArchivo_Log);
    QString error;
    if (!F->open(&error)) {
        F.reset();
        throw TextFileError(error);
    }
}

void Tdm_Proyeccion_Vctos::Log_Paso(const QString& sFolio, double fItem, const QString& sPaso) {
    if (!bImplica_LOG) {
        return;
    }
    sMensaje_Log = core::DateTimeToStr(DM_Comun().fecha_hora_Servidor()) + QStringLiteral(" Folio ") + sFolio +
                   QStringLiteral(" Item  ") + core::FormatGeneral(fItem, u'.') + sPaso;
    Escribe_Log();
}

void Tdm_Proyeccion_Vctos::Escribe_Log() {
    if (!F || !F->isOpen()) {
        throw TextFileError(QStringLiteral("El archivo de traza no está abierto: ") + sArchivo_Log);
    }
    F->writeLine(sMensaje_Log.leftJustified(100, u' '));
}

void Tdm_Proyeccion_Vctos::Cierra_Log() {
    if (!F) {
        return;
    }
    QString error;
    const bool ok = F->commit(&error);
    F.reset();
    if (!ok) {
        throw TextFileError(error);
    }
}
