#!/usr/bin/env python3
"""Writes the licensee-list fixtures as flat OpenDocument spreadsheets (.fods)
and converts them to Excel 97-2003 workbooks with LibreOffice:

    cd tests/data/sources && python3 fabriquer.py

Each row is a list of cells: a str is a text cell, an int or float a number
cell, None an empty cell."""
import os
import subprocess
from xml.sax.saxutils import escape, quoteattr

def ligne(cellules, largeur):
    cellules = list(cellules) + [None] * (largeur - len(cellules))
    xml = []
    for c in cellules:
        if c is None:
            xml.append('<table:table-cell/>')
        elif isinstance(c, str):
            # A line break in a text makes a cell of several paragraphs.
            paragraphes = ''.join('<text:p>%s</text:p>' % escape(p) for p in c.split('\n'))
            xml.append('<table:table-cell office:value-type="string">%s</table:table-cell>' % paragraphes)
        else:
            xml.append('<table:table-cell office:value-type="float" office:value="%r"><text:p>%r</text:p></table:table-cell>' % (c, c))
    return '<table:table-row>%s</table:table-row>' % ''.join(xml)

def classeur(nom, feuilles):
    corps = []
    for titre, lignes in feuilles:
        largeur = max([len(l) for l in lignes] + [1])
        rangs = ''.join(ligne(l, largeur) for l in lignes) or '<table:table-row><table:table-cell/></table:table-row>'
        corps.append('<table:table table:name=%s>%s</table:table>' % (quoteattr(titre), rangs))
    fods = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
            'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
            'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
            'office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">'
            '<office:body><office:spreadsheet>%s</office:spreadsheet></office:body></office:document>\n') % ''.join(corps)
    with open(nom + '.fods', 'w', encoding='utf-8') as f:
        f.write(fods)
    subprocess.run(['soffice', '--headless', '--convert-to', 'xls:MS Excel 97', '--outdir', '..', nom + '.fods'], check=True)

def club(colonne, licence, nom, prenom, cp, club_):
    # Columns 1 to 4, filler up to the club column, then the club.
    l = [licence, nom, prenom, cp] + ['x'] * (colonne - 5) + [club_]
    return l

# National list: its licensees on the second sheet, the club in column 11 (K).
classeur('Liste Nationale', [
    ('Sommaire', [['Liste des licenciés de la fédération'], ['Voir la feuille suivante']]),
    ('Licenciés', [
        club(11, 12345, 'DE LA TOUR', 'Jean Pierre', 1850, 'Damier Club de la Ville Haute'),
        club(11, 23456, 'DUPONT', 'Marie', 2150, 'Lyon'),
        club(11, 34567, 1234, 'Zoé', 12.5, None),
        club(11, 45678, None, 'Perdu', 1000, 'Nulle part'),
        club(11, 56789, 'APRES', 'Rien', 1000, 'Ailleurs'),
    ]),
])

# Regional list: the first sheet, the club in column 13 (M).
classeur('Liste Régionale', [
    ('Région', [
        club(13, 111, 'MARTIN', 'Paul', 1500, 'Club de Nice'),
        club(13, 222, 'ABCDEFGHIJKLMNOPQRS', 'Élodie', None, 'Cercle'),
        club(13, 333, '../EVASION', 'Max', 900, 'Club "Les Dames"'),
        club(13, 100000, 'LONGUE', 'Licence', 2001, 'Club'),
        club(13, 555, 'RETOUR', 'Jean\nLuc', 1200, 'Club'),
    ]),
])

# A list whose first row has no surname: nothing to import.
classeur('Liste Sans Premier', [
    ('Région', [
        club(13, 111, None, 'Personne', 1500, 'Club'),
        club(13, 222, 'SECOND', 'Jamais', 1500, 'Club'),
    ]),
])
