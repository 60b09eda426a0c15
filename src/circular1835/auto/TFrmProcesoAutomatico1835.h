#pragma once
// "Proceso Automatico Circular 1835": files B1 to B11 of one closing for a consolidated selection,
// in one run: the read step of every ticked file, the report of the rows in error of them all, then
// the write step of every ticked file. A file whose read step did not end writes nothing, nor does
// a file that reads its work rows, and the run ends as failed, naming them.

#include <QList>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>

#include "circular1835/auto/AutomaticRunDriver.h"
#include "generator/GeneratorErrorList.h"

#include "core/QtForward.h"

class TFrmProcesoAutomatico1835 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmProcesoAutomatico1835(QWidget* parent = nullptr);
    ~TFrmProcesoAutomatico1835() override;

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* edFecha_Cierre = nullptr;
    QLineEdit* DirectoryEdit1 = nullptr;
    QGroupBox* RG_Opciones = nullptr;
    QList<QRadioButton*> RG_OpcionesItems;  // "Proceso/Generacion", "Solo Proceso", "Solo Generacion"
    QComboBox* Ed_Custodiable = nullptr;
    QComboBox* Ed_Excepciones = nullptr;
    QComboBox* Ed_NoCustodiable = nullptr;
    QListWidget* ListaInformes = nullptr;
    QCheckBox* Chk_Marca = nullptr;
    QPushButton* Boton_Ejecutar = nullptr;
    QPushButton* Boton_Abortar = nullptr;
    QPushButton* BTN_Error = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QLabel* Label_Mensaje = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The rows in error of every run in this window, oldest run first.
    std::deque<generator::ErrorRow> T_Errores;
    // The entries whose step did not end in the last run.
    QStringList fallidos;

    // The error report the run shows before its write phase; tests replace it (it is modal).
    std::function<void()> muestraErrores;
    // Handed to each window the run drives; tests quiet a window or inject a failure.
    circular1835::automatic::WindowHook alAlimentar;

    int opcion() const;  // index of the ticked option
    void CheckBoxConsolidaClick();
    void Combo_CarteraNotInList();
    void Chk_MarcaClick();
    void Boton_EjecutarClick();
    void Boton_AbortarClick();
    void BTN_ErrorClick();
    void BTN_SalirClick();

  private:
    QString errorsTitle() const;
    // The run's own showing of its list: built and laid out letting events through.
    void showRunErrors();
    // How each entry stands in the run under way.
    struct EntryStates {
        std::array<bool, circular1835::automatic::kRunEntries> fallo{};  // its file was not generated
        // Its read step wrote its files (B9 and B10): they are this run's whatever the write phase does.
        std::array<bool, circular1835::automatic::kRunEntries> escritoAlLeer{};
        std::array<bool, circular1835::automatic::kRunEntries> leido{};    // its read step ended
        std::array<bool, circular1835::automatic::kRunEntries> escrito{};  // its write step ended
    };
    // What an aborted run leaves: the ticked entries whose work this run finished, and the others.
    QString abortedMessage(int opcion, const EntryStates& estados) const;
    void runPhase(circular1835::automatic::Phase phase, const circular1835::automatic::RunInputs& in,
                  EntryStates& estados);
    void FormShow();

    bool bAbortar = false;
    bool bError = false;
};
