#pragma once
// Identities (companies and persons, YQ_SYS_IDENTIDAD) and their addresses (YQ_SYS_ID_DIR).

#include <QString>

#include "core/DateTime.h"

class TDM_Identidad_Direccion {
  public:
    // The names and credential of the identity, filtered by Juridico_Natural unless the kind is
    // blank. The four texts are emptied and Result is false first; a blank code reads nothing.
    void Leer_Identidad(const QString& sCodigo_Identidad, const QString& sJuridico_Natural,
                        QString& sRazon_Social_Pat, QString& sNombre_Fanta_Mat, QString& sNombres,
                        QString& sCredencial, bool& Result);

    // The heading of a report: the identity's name, the address line of the address item and the
    // place (the address's geographic division, " - ", its parent division). Result false, the
    // rest left empty, when the name or the address is missing; a place that is missing leaves the
    // result alone. Database errors reach the caller.
    void Leer_Identidad_Direccion(const QString& sCodigo_Identidad, double fItem_Dir, QString& sRazon_Social,
                                  QString& sDireccion, QString& sUbicacion, bool& Result);

    // The identity's lowest address item in force at the day; 0 when none.
    double default_direccion(const QString& sCodigo_Identidad, TDateTime dFecha);
    // Codigo_Geo of the address item; empty when the address or its code is missing.
    QString Codigo_Geo_IdDir(const QString& sCodigo_Identidad, double fItem_Dir);
    // The country of the identity's default address at the day. Without an address or a
    // geographic code: Result false with a title and a message for the caller to show.
    void pais_identidad(const QString& sCodigo_Identidad, QString& sPais, QString& sTitulo, bool& Result,
                        QString& sMensaje, TDateTime dFecha);
    // The head office: the root of the address tree above the default address item at the day
    // (the default item itself when it has no parent); 0 when the identity has no address.
    double direccion_matriz(const QString& sCodigo_Identidad, TDateTime dFecha);
};

TDM_Identidad_Direccion& DM_Identidad_Direccion();
