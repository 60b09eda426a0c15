#pragma once
// Countries and the geographic tree (YQ_SYS_PAIS, YQ_SYS_DESC_GEO). A country is the division at
// the top of the tree: its parent is "TOP".

#include <QString>

class TDM_Paises {
  public:
    // The code becomes its parent division and Result is true; Result false and the code unchanged
    // when the division is unknown or its parent is "TOP" or null.
    void Division_Geografica_Padre(QString& sCodigo_Division, bool& Result);
    // Descripcion of the division; Result false (and an empty text) when there is none.
    void Leer_Descripcion_Geo(const QString& sCodigo_Geo, QString& sDescripcion, bool& Result);
    // DESC_PAIS of the country; Result false (and an empty text) when there is none.
    void Leer_Descripcion_Pais(const QString& sCodigo_Pais, bool& Result, QString& sDescripcion);
    // "N" national, "E" foreign; empty when the country or its flag is missing.
    QString Nacion_Pais(const QString& sCodigo_Pais);
    // The country the division belongs to: its parents are climbed until one has "TOP" or no
    // parent. An unknown division comes back unchanged; an empty code gives an empty text.
    QString Pais_Para_CodGeo(const QString& sCodigo_Geo);
};

TDM_Paises& DM_Paises();
