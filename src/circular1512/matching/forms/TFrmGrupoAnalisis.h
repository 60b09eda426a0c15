#pragma once
// "Grupos de Análisis para Calce": the analysis groups for matching, one group and start date at a
// time: description, validity, priority and utilisation factor.

#include <QWidget>

#include "core/DateTime.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

class TFrmGrupoAnalisis : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmGrupoAnalisis(QWidget* parent = nullptr);

    using State = session::reg::RecordEditor::State;

    QLineEdit* Ed_Grupo = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QLineEdit* Ed_Descripcion = nullptr;
    QLineEdit* Ed_Desde = nullptr;
    QLineEdit* Ed_Hasta = nullptr;
    QLineEdit* Ed_Prioridad = nullptr;
    QLineEdit* Ed_Factor = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;

    State state() const { return editor_.state(); }
    // The stored group of that code and start, shown read-only; false when there is none.
    bool muestra(const QString& grupo, TDateTime desde);
    void BTN_BuscarClick();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    bool BTN_EliminarClick();
    void BTN_CancelaClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool checks();
    void showState(State state);
    void clearFields();
    session::reg::RecordEditor editor_;
};
