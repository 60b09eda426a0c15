#pragma once
// Classifications: the node an element of an object has in a classification tree.

#include <QString>

class TDM_Ayuda_Clasificacion {
  public:
    // descripcion_nodo of the element's node in the classification; empty when it has none.
    QString Clasificacion_Objeto(const QString& sObjeto, const QString& sElemento,
                                 const QString& sCodigo_Clasif);
};

TDM_Ayuda_Clasificacion& DM_Ayuda_Clasificacion();
