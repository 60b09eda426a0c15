#pragma once
// Existence and credential look-ups of identities.

#include <QString>

class TDM_Ayuda_Identidades {
  public:
    // The identity exists with that Juridico_Natural ("J" legal, "N" natural; blank for any);
    // false for an empty code.
    bool Leer_Identidades(const QString& sCodigo_Identidad, const QString& sJuridico_Natural);
    // The identity whose Credencial is the one given, of that kind (blank for any); false, the
    // code untouched, for an empty credential or none found.
    bool Leer_Identidades2(const QString& sCredencial, const QString& sJuridico_Natural,
                           QString& sCodigo_Identidad);

    // The search dialog "Identidades" over YQ_SYS_IDENTIDAD, of that kind when it is "J" or "N".
    // A choice replaces the code and sets ok; cancelled, the code is untouched and ok false.
    void Ayuda_Identidades(QString& sCodigo_Identidad, const QString& sJuridico_Natural, bool& ok);
    bool Ayuda_Identidades(QString& sCodigo_Identidad, const QString& sJuridico_Natural);
};

TDM_Ayuda_Identidades& DM_Ayuda_Identidades();
