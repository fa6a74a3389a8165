// Grabs the main window in each mode, and the converter window, into a folder, so that the
// README shows the program as it is. Usage: screenshots OUTPUT_FOLDER (offscreen is fine).
#include "app/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <cstdio>

namespace {

template <typename T = QWidget> T *widget(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

int rowOf(const QStringList &column, const char *value)
{
    return int(column.indexOf(QString::fromLatin1(value)));
}

void submit(MainWindow &window, const char *text)
{
    widget<QLineEdit>(&window, "lineEditCatalog")->setText(QString::fromLatin1(text));
    window.on_buttonAssemblyFromCatalog_clicked();
}

bool save(QWidget *window, const QDir &folder, const char *name)
{
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// A large enclosure with supplies, all three rails and both door halves filled.
void loadLargeEnclosure(MainWindow &window)
{
    choose(widget<QComboBox>(&window, "comboBoxEnclosure"),
        rowOf(window.dinEnclosures.partNumber, "ARENC LRG VER"));
    const char *supplies[]
        = { "ARPWR DIN TERM 100W 24VDC", "ARPWR DIN TERM 100W 48VDC", "ARPWR DIN TERM 50W 24VDC" };
    for (int k = 1; k <= 3; ++k)
        choose(window.psuCombo(k), rowOf(window.dinPowerSupplies.partNumber, supplies[k - 1]));
    const QStringList rails[3] = { { "ARGW DIN K CC16", "ARGW DIN CLK", "ARNX DIN P8",
                                       "ARREP DIN P4 RDM", "ARREP DIN P4 RDM" },
        { "ARSW DIN 12P F1", "ARACC RJPATCH Q4", "ARACC RJPATCH Q4", "ARNX DIN P4",
            "ARINF DIN NFP" },
        { "ARCTL DIN MQ1024", "ARINF DIN AI8", "ARINF DIN AO8", "ARINF DIN PWM4A" } };
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= rails[r - 1].size(); ++p)
            choose(window.railCombo(r, p),
                int(window.dinComponents.partNumber.indexOf(rails[r - 1].at(p - 1))));
    }
    choose(window.doorCombo(true, 1), rowOf(window.doorComponents.partNumber, "ARTS MARQUEL 10"));
    const char *bottom[] = { "ARFP G3", "ARWSI KPOE B4", "ARWSI LOC S1", "ARWSI LOC B2" };
    for (int p = 1; p <= 4; ++p)
        choose(window.doorCombo(false, p), rowOf(window.doorComponents.partNumber, bottom[p - 1]));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    {
        MainWindow window(std::make_unique<SilentPrompts>());
        window.show();
        widget<QLineEdit>(&window, "lineEditLocation")
            ->setText(QStringLiteral("Harbourfront Theatre"));
        window.on_lineEditLocation_editingFinished();
        loadLargeEnclosure(window);
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(2);
        ok &= save(&window, folder, "enclosure.png");

        // A switch's PoE budget takes the small enclosure's supply above 80 %.
        submit(window, "ARSA 100W 24VDC SML HOR 1GWK 2SW12");
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(1);
        ok &= save(&window, folder, "power-load.png");

        widget<QRadioButton>(&window, "radioButtonStation")->click();
        submit(window, "ARWSK KPOE G4 1B4 2S1 3B2 4B1 WH");
        const char *labels[] = { "Stage scenes", "House lights", "Aisle", "Lobby" };
        for (int p = 1; p <= 4; ++p) {
            window.functionEdit(p)->setText(QString::fromLatin1(labels[p - 1]));
            emit window.functionEdit(p)->editingFinished();
        }
        ok &= save(&window, folder, "wall-station.png");

        // The same kit in black, its labels engraved light, and its picture in the viewer.
        choose(widget<QComboBox>(&window, "comboBoxStationColor"), 0);
        ok &= save(&window, folder, "black-station.png");
        window.showPicture();
        auto *viewer = widget<QWidget>(&window, "pictureViewer");
        ok &= viewer && save(viewer, folder, "picture-viewer.png");
        if (viewer)
            viewer->close();

        widget<QRadioButton>(&window, "radioButtonWallplate")->click();
        choose(widget<QComboBox>(&window, "comboBoxStationFaceplate"), 2);
        const char *inserts[] = { "ARINS XLR5M 2XLR5F CSC5 2CSC5", "ARINS RJ45 2RJ45 RJ45 2RJ45",
            "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL" };
        for (int p = 1; p <= 3; ++p)
            choose(window.stationInsertCombo(p),
                rowOf(window.wallplateComponents.partNumber, inserts[p - 1]) - 1);
        ok &= save(&window, folder, "data-receptacles.png");

        submit(window, "QUIBBLE");
        submit(window, "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS");
        ok &= save(&window, folder, "factory-insert.png");
        submit(window, "NORMAL");

        window.clearAll();
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(0);
        widget<QLineEdit>(&window, "lineEditLocation")
            ->setText(QStringLiteral("Harbourfront Theatre"));
        window.on_lineEditLocation_editingFinished();
        window.WizardInputsLocked = true;
        widget<QSpinBox>(&window, "spinBox_wizard_poeports")->setValue(20);
        widget<QSpinBox>(&window, "spinBox_wizard_kestrane_contacts")->setValue(24);
        widget<QSpinBox>(&window, "spinBox_wizard_xdmx_outputs")->setValue(6);
        widget<QSpinBox>(&window, "spinBox_wizard_dmx_universes")->setValue(4);
        widget<QSpinBox>(&window, "spinBox_wizard_dmx_ports")->setValue(2);
        widget<QSpinBox>(&window, "spinBox_wizard_interface_pwm_outputs")->setValue(12);
        window.WizardInputsLocked = false;
        window.on_buttonBuildAssemblies_clicked();
        ok &= save(&window, folder, "wizard.png");

        window.serialConverter.show();
        widget<QSpinBox>(&window.serialConverter, "spinBoxSerial")->setValue(123456);
        widget<QPushButton>(&window.serialConverter, "buttonSerial")->click();
        ok &= save(&window.serialConverter, folder, "converter.png");
    }
    return ok ? 0 : 1;
}
