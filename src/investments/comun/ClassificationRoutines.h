#pragma once
// Read-only look-ups on the user-defined classification trees: nodes of YQ_SYS_EST_CLA (YQ_Nodo
// is the parent) and the node each object element has in a classification (YQ_SYS_CLASIF_OBJ).
// A look-up that finds nothing gives empty text, 0 or false.
//
// Database errors are not caught. Implemented in ClassificationRoutines.cpp.

#include <QString>
#include <QSet>
#include <QStringList>

namespace core {
class Query;
}

class ClassificationRoutines {
  public:
    // The descendants Busca_Hijos found, each level's children after their own descendants.
    QStringList GlobalTS;

    void Busca_Descripcion_Clasificacion(const QString& sCodigo_Objeto, double fNodo, QString& sDescripcion);
    void Busca_YQ_NODO_Clasificacion(const QString& sCodigo_Objeto, double fNodo, double& fYQ_Nodo);
    void Busca_Descripcion_Clasificacion_Padre(const QString& sCodigo_Objeto, double fNodo, double fYQ_Nodo,
                                               QString& sDescripcion);
    // The node whose description matches sValor_Buscado on their first 30 characters.
    double Busca_NODO_Clasificacion(const QString& sCodigo_Objeto, const QString& sValor_Buscado);

    void Determina_Nodo_Clasificacion(const QString& sObjeto, const QString& sElemento,
                                      const QString& sCodigo_Clasif, double& fNodo_Clasif);
    // The element is classified (on fNodo when bConsidera_Nodo); sEmpresa is not read.
    bool Determina_Objeto_Clasificado(const QString& sEmpresa, const QString& sObjeto, const QString& sElemento,
                                      const QString& sCodigo_Clasif, double fNodo, bool bConsidera_Nodo);
    bool Determina_Descripcion_nodo(const QString& sObjeto, const QString& sElemento,
                                    const QString& sCodigo_Clasif, QString& sDescripcion_Nodo);
    // sLista_Nodo: node numbers separated by commas (what Nodos_Hijos gives), bound one by one; an
    // entry that is no number throws DbError. With "<>" fNodo_Clasif is 1 when the element is on
    // none of them; with any other operation it is the element's node when on one of them; else 0.
    void Pertenece_Clasificacion(const QString& sObjeto, const QString& sElemento, const QString& sCodigo_Clasif,
                                 const QString& sLista_Nodo, const QString& sOperacion, double& fNodo_Clasif);

    // "descendants,node": every descendant of Nodo_Padre as Busca_Hijos orders them, then the node
    // itself; a leaf gives the node alone.
    QString Nodos_Hijos(const QString& Objeto, double Nodo_Padre);
    // Appends the descendants of Nodo_Padre to GlobalTS. A node already walked is not walked again,
    // so a cycle in the parent links ends instead of recursing without end.
    void Busca_Hijos(const QString& Objeto, int Nodo_Padre);
    // The Nodo column of every remaining row of an open query, as text.
    static QStringList QueryToStringList(core::Query& query);

  private:
    void walkChildren(const QString& Objeto, int Nodo_Padre, QSet<QString>& walked);
};
