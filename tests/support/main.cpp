/*
 * Runs the tests on Qt's offscreen platform, with the media packages registered beforehand.
 */
#include <QApplication>
#include <QDir>
#include <QResource>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Must come before the QApplication, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("ZEMPA_CLAVE_PLANTILLA");
    const QApplication aplicacion(argc, argv);
    for (const QFileInfo& paquete : QDir(ZEMPA_MEDIOS).entryInfoList({"*.rcc"}))
        QResource::registerResource(paquete.filePath());
    return RUN_ALL_TESTS();
}
