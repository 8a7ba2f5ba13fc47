"""Reads the package's copyright file as Debian's own parser does, and holds it to the credits and the licences.

    copyright.py <build folder> <source folder> <download folder>
"""
import os
import re
import sys
import unittest

from debian import copyright as dep5

construccion, fuente, descargas = sys.argv[1:4]
COMUNES = "/usr/share/common-licenses"


def lee(ruta):
    with open(ruta, encoding="utf-8") as f:
        return f.read()


def conjuntas(licencia):
    """The licences that a License field joins with "and", each one licence or a choice ("A or B")."""
    return re.split(r",? and ", licencia)


def licencias_del_proyecto():
    """Debian's name of each licence by every name that sources.txt and the credits give it, and where the
    copyright file of a pinned package gives its whole text."""
    nombres, origenes = {}, {}
    for bloque in lee(os.path.join(fuente, "media/licences.txt")).split("\n\n"):
        lineas = bloque.strip().split("\n")
        if lineas[0].startswith("#") or len(lineas) < 2:
            continue
        debian = lineas[1].removeprefix("License: ")
        for nombre in lineas[0].split(", "):
            nombres[nombre] = debian
        if len(lineas) == 3 and lineas[2].startswith("from "):
            origenes[debian] = lineas[2].removeprefix("from ")
    return nombres, origenes


def en_debian(licencia, nombres):
    return " or ".join(nombres[una] for una in licencia.split(" OR "))


def creditos(nombres):
    """Each resource that creditos.txt credits, with the set of (author, licence) of the works it was made of."""
    suyos = {}
    autor = licencia = None
    for linea in lee(os.path.join(construccion, "suite/creditos.txt")).split("\n"):
        if linea.startswith("Autor:"):
            autor = linea.split(":", 1)[1].strip()
        elif linea.startswith("Licencia:"):
            licencia = linea.split(":", 1)[1].strip()
        elif linea.startswith("  "):
            obra, recursos = linea.strip().rsplit(": ", 1)
            titular = (autor, licencia)
            credito = re.search(r" \(([^()]*, [^()]*)\)$", obra)
            if credito:
                de_quien, cual = credito.group(1).rsplit(", ", 1)
                titular = (de_quien, cual)
            for recurso in recursos.split(", "):
                suyos.setdefault(recurso, set()).add((titular[0], en_debian(titular[1], nombres)))
    return suyos


class Copyright(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(construccion, "media/copyright"), encoding="utf-8") as f:
            cls.fichero = dep5.Copyright(f, strict=True)
        cls.nombres, cls.origenes = licencias_del_proyecto()
        cls.parrafos = list(cls.fichero.all_files_paragraphs())
        cls.textos = {}
        for p in cls.fichero.all_license_paragraphs():
            cls.assertNotIn(cls, p.license.synopsis, cls.textos, "a licence is stated once")
            cls.textos[p.license.synopsis] = p.license.text

    def test_cada_recurso_acreditado_tiene_el_autor_y_la_licencia_que_dan_los_creditos(self):
        suyos = creditos(self.nombres)
        self.assertGreater(len(suyos), 100)
        todos = self.parrafos[0]
        self.assertEqual(todos.files, ("*",))
        # And the copyright file names nothing that the credits do not.
        nombrados = {patron for parrafo in self.parrafos[1:] for patron in parrafo.files}
        self.assertEqual(nombrados, {"media/" + recurso for recurso in suyos})
        for recurso, titulares in sorted(suyos.items()):
            with self.subTest(recurso=recurso):
                parrafo = self.fichero.find_files_paragraph("media/" + recurso)
                self.assertIsNot(parrafo, todos, "falls to the paragraph of the project's own work")
                self.assertEqual(set(parrafo.copyright.split("\n")), {autor for autor, _ in titulares})
                self.assertEqual(set(conjuntas(parrafo.license.synopsis)), {cual for _, cual in titulares})

    def test_cada_patron_nombra_ficheros_de_la_construccion_y_esta_en_un_solo_parrafo(self):
        ficheros = []
        for carpeta, _, nombres in os.walk(os.path.join(construccion, "media")):
            ficheros += [os.path.relpath(os.path.join(carpeta, n), construccion) for n in nombres]
        vistos = {}
        for parrafo in self.parrafos[1:]:
            for patron in parrafo.files:
                with self.subTest(patron=patron):
                    self.assertNotIn(patron, vistos, "stands in two paragraphs")
                    vistos[patron] = parrafo
                    expresion = dep5.globs_to_re([patron])
                    self.assertTrue(any(expresion.match(f) for f in ficheros), "names no file")

    def test_cada_licencia_que_el_sistema_no_tiene_esta_entera_y_como_la_da_un_paquete_fijado(self):
        usadas = {una for p in self.parrafos for conjunta in conjuntas(p.license.synopsis)
                  for una in conjunta.split(" or ")}
        self.assertIn("CC-BY-SA-4.0", usadas)
        filas = {}
        for linea in lee(os.path.join(fuente, "media/sources.txt")).split("\n"):
            if linea and not linea.startswith("#"):
                columnas = linea.split(" | ")
                filas[columnas[0]] = columnas
        for licencia in sorted(usadas):
            with self.subTest(licencia=licencia):
                self.assertTrue(licencia in self.textos, "has no paragraph of its own")
                if os.path.exists(os.path.join(COMUNES, licencia.removesuffix("+"))):
                    continue
                if licencia == "public-domain":
                    continue  # a dedication, which no licence text states
                self.assertIn(licencia, self.origenes, "the system lacks its text, and no package gives it")
                prefijo, nombre = self.origenes[licencia].split(":", 1)
                fila = filas[prefijo]
                self.assertRegex(fila[4], "^[0-9a-f]{64}$", "the package is not pinned")
                with open(os.path.join(descargas, f"{prefijo}-{fila[3]}", nombre), encoding="utf-8") as f:
                    del_paquete = dep5.Copyright(f, strict=False)
                texto = [p.license.text for p in del_paquete.all_license_paragraphs()
                         if p.license.synopsis == licencia]
                self.assertEqual(len(texto), 1)
                self.assertGreater(len(texto[0]), 1000)
                self.assertEqual(self.textos[licencia], texto[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
