#pragma once
// The one step of files B9 and B10 ("&Generacion"): the fixed-income series bought in the period are
// selected from the B1 work rows, each is proved developable through the valuation engine's coupon
// table and described once in file D<yymmdd><G>.TXT; the list of descriptors written then gives
// file T<yymmdd><G>.TXT, the engine's coupon tables per 100 of nominal. Both files are written
// under temporary names and replace the earlier ones only once both are complete: a failed or
// cancelled run leaves the two earlier files as they were.

#include <QString>
#include <map>

#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"
#include "core/DateTime.h"

namespace core {
class Progress;
class Ui;
}  // namespace core

namespace circular1835 {

inline const QString kCaptionGeneracionB9B10 = QStringLiteral("Generación Archivos B9 y B10 (1835)");

struct B9Inputs {
    generator::Inputs form;
    TDateTime fechaInicial = 0;
    bool mhCleas = false;              // "Incluye MH Y CLEAS"
    bool inversionExtranjera = false;  // "Incluye Inversión Extranjera"
};

// A descriptor written to file B9 (T_TmpDescB9), by its trimmed ticker text.
struct B9Descriptor {
    QString Nemotecnico_Txt;
    QString Emisor;
    QString Instrumento;
    QString Serie;
    QString Instrumento_Equiv;
    QString Nemotecnico;
    QString Rut_Txt;
    QString DV_Txt;
    TDateTime Fecha_Emision = 0;
    QString Registro_Prepago;  // "N" ordinary, "S" the prepayment descriptor
};
using TmpDescB9 = std::map<QString, B9Descriptor>;

struct B9Outcome {
    enum class Foco { Ninguno, Cartera, FechaInicial, FechaProceso, Directorio, MHCleas };
    enum class Fin { Detenido, Terminado, Cancelado, Fallido };
    Fin fin = Fin::Detenido;
    Foco foco = Foco::Ninguno;
    QString archivoB9;  // full paths
    QString archivoB10;
    int descriptores = 0;  // detail records of each file
    int flujos = 0;
};

// With bCierre it asks nothing, replaces existing files and says nothing at the end; its progress
// caption comes from DM_Global_Var().sTituloCierre. 'lista' is emptied and refilled; 'errores'
// is emptied once the inputs pass.
B9Outcome generaArchivosB9B10(const B9Inputs& in, bool bCierre, generator::ErrorList& errores,
                              TmpDescB9& lista, core::Ui& ui, core::Progress& progress);

}  // namespace circular1835
