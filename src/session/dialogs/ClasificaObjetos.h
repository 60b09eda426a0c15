#pragma once
// The classifications of one element of an object (a property by its ROL, a loan ...): the list
// of its assignments (YQ_SYS_CLASIF_OBJ), and the dialog that assigns it the node of one
// classification. An element has at most one node per classification.

#include <QDialog>

#include "core/QtForward.h"

namespace session {

class TfrmClasifObjDlg : public QDialog {
    Q_OBJECT
  public:
    // An empty code is a new assignment; a code and node change that assignment.
    TfrmClasifObjDlg(const QString& empresa, const QString& objeto, const QString& elemento,
                     const QString& descripcion, const QString& codigo, double nodo, QWidget* parent = nullptr);

    QLineEdit* Ed_Elemento = nullptr;
    QComboBox* Cbo_Codigo = nullptr;
    QComboBox* Cbo_Clasificacion = nullptr;  // the classification's nodes, the node as item data
    QPushButton* Btn_Aceptar = nullptr;
    QPushButton* Btn_Cancelar = nullptr;

    bool saved() const { return saved_; }
    void loadNodes();
    void nodeChosen();
    bool save();

  private:
    QString empresa_, objeto_, elemento_;
    bool nuevo_ = true;
    double nodo_ = 0;
    bool saved_ = false;
};

class TfrmClasificaObjetos : public QDialog {
    Q_OBJECT
  public:
    TfrmClasificaObjetos(const QString& objeto, const QString& elemento, const QString& descripcion,
                         QWidget* parent = nullptr);

    QTableWidget* Grid = nullptr;
    QPushButton* Btn_Insertar = nullptr;
    QPushButton* Btn_Modificar = nullptr;
    QPushButton* Btn_Eliminar = nullptr;

    void reload();
    void insertAssignment();
    void modifyAssignment();
    void deleteAssignment();

  private:
    QString objeto_, elemento_, descripcion_;
};

// Shows the list window of the element's classifications modally. The company is not used: the
// assignments are written under the company "X".
void Asigna_Clasificacion(const QString& sEmpresa, const QString& sObjeto, const QString& sElemento,
                          const QString& sDescripcion);
// The assignment dialog; true when an assignment was saved.
bool Asigna_Clasificacion_Dlg(const QString& sEmpresa, const QString& sObjeto, const QString& sElemento,
                              const QString& sDescripcion, const QString& sCodigo, double fNodo);

}  // namespace session
