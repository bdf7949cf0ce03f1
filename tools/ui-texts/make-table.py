#!/usr/bin/env python3
"""Writes the interface text table content/StreamingAssets/UI/LocalizableUIText.csv (UTF-16 LE with
its byte-order mark, TAB between cells, CR LF after rows) from the rows below: id, en, fr, de, tc, sc."""
import os

ROWS = [
    ("Quality - Ultra", "Ultra", "Ultra", "Ultra", "極高", "极高"),
    ("Quality - High", "High", "Élevée", "Hoch", "高", "高"),
    ("Quality - Medium", "Medium", "Moyenne", "Mittel", "中", "中"),
    ("Quality - Low", "Low", "Basse", "Niedrig", "低", "低"),
    ("Popup - Got It", "Got it", "Compris", "Verstanden", "知道了", "知道了"),
    ("Popup - Confirm", "Confirm", "Confirmer", "Bestätigen", "確認", "确认"),
    ("Popup - Cancel", "Cancel", "Annuler", "Abbrechen", "取消", "取消"),
    ("Popup - Yes", "Yes", "Oui", "Ja", "是", "是"),
    ("Popup - No", "No", "Non", "Nein", "否", "否"),
    ("Popup - Keep Editing", "Keep editing", "Continuer l'écriture", "Weiter bearbeiten", "繼續編輯", "继续编辑"),
    ("Popup - Close", "Close", "Fermer", "Schließen", "關閉", "关闭"),
    ("Popup - Delete Save Game", "Delete this screenplay?", "Supprimer ce scénario ?", "Dieses Drehbuch löschen?", "刪除這份劇本？", "删除这份剧本？"),
    ("Popup - Too Many Saves - Title", "No free slot", "Aucun emplacement libre", "Kein freier Platz", "沒有空位", "没有空位"),
    ("Popup - Too Many Saves", "Delete a screenplay to start a new one.", "Supprimez un scénario pour en commencer un nouveau.", "Lösche ein Drehbuch, um ein neues zu beginnen.", "刪除一份劇本以開始新的劇本。", "删除一份剧本以开始新的剧本。"),
    ("Popup - Quit", "Quit the game?", "Quitter le jeu ?", "Spiel beenden?", "離開遊戲？", "退出游戏？"),
    ("Popup - Stop Writing", "Stop writing this screenplay?", "Arrêter d'écrire ce scénario ?", "Das Schreiben beenden?", "停止撰寫這份劇本？", "停止撰写这份剧本？"),
    ("Popup - End Validate", "Validate the screenplay [SCRIPT-ID]?", "Valider le scénario [SCRIPT-ID] ?", "Das Drehbuch [SCRIPT-ID] abschließen?", "確認完成劇本 [SCRIPT-ID]？", "确认完成剧本 [SCRIPT-ID]？"),
    ("Popup - Script Validated", "Script validated", "Scénario validé", "Drehbuch abgeschlossen", "劇本已完成", "剧本已完成"),
    ("Popup - Rebind Title", "Press a key", "Appuyez sur une touche", "Drücke eine Taste", "請按一個鍵", "请按一个键"),
    ("Popup - Rebind Keyboard", "Press the new key for this action.", "Appuyez sur la nouvelle touche de cette action.", "Drücke die neue Taste für diese Aktion.", "請按下此動作的新按鍵。", "请按下此动作的新按键。"),
    ("Popup - Rebind Gamepad", "Press the new button for this action.", "Appuyez sur le nouveau bouton de cette action.", "Drücke die neue Schaltfläche für diese Aktion.", "請按下此動作的新按鈕。", "请按下此动作的新按钮。"),
    ("Save - Completed Percentage", "completed", "terminé", "abgeschlossen", "已完成", "已完成"),
    ("Screenplayer - Chapter", "Chapter", "Chapitre", "Kapitel", "章節", "章节"),
    ("Screenplayer - Last Saved Time", "Last saved", "Dernière sauvegarde", "Zuletzt gespeichert", "上次儲存", "上次保存"),
    ("Screenplayer - Time Ago", "ago", "plus tôt", "her", "前", "前"),
    ("Input - Validate Button", "Validate", "Valider", "Bestätigen", "確認", "确认"),
    ("Input - Choice Up", "Choice up", "Choix précédent", "Auswahl hoch", "上一個選項", "上一个选项"),
    ("Input - Choice Down", "Choice down", "Choix suivant", "Auswahl runter", "下一個選項", "下一个选项"),
    ("Input - Forward Memory", "Memory forward", "Souvenir en avant", "Erinnerung vor", "回憶前進", "回忆前进"),
    ("Input - Backward Memory", "Memory backward", "Souvenir en arrière", "Erinnerung zurück", "回憶倒退", "回忆倒退"),
    ("Input - Pause", "Pause", "Pause", "Pause", "暫停", "暂停"),
    ("Input - Screenshot", "Screenshot", "Capture d'écran", "Bildschirmfoto", "截圖", "截图"),
    ("Desktop - Settings", "Settings", "Réglages", "Einstellungen", "設定", "设置"),
    ("Desktop - Screenplayer", "Screenplayer", "Scénariste", "Drehbuch", "劇本機", "剧本机"),
    ("Desktop - Bin", "Bin", "Corbeille", "Papierkorb", "垃圾桶", "回收站"),
    ("Desktop - Log Out", "Log out", "Déconnexion", "Abmelden", "登出", "注销"),
    ("Settings - Title", "Settings", "Réglages", "Einstellungen", "設定", "设置"),
    ("Screenplayer - Title", "Screenplayer", "Scénariste", "Drehbuch", "劇本機", "剧本机"),
    ("Bin - Title", "Bin", "Corbeille", "Papierkorb", "垃圾桶", "回收站"),
    ("Screenplayer - Welcome", "Welcome back. Your screenplays are waiting.", "Bon retour. Vos scénarios vous attendent.", "Willkommen zurück. Deine Drehbücher warten.", "歡迎回來，你的劇本正等著你。", "欢迎回来，你的剧本正等着你。"),
    ("Writer - Resume Writing", "Resume writing", "Reprendre l'écriture", "Weiterschreiben", "繼續撰寫", "继续撰写"),
    ("Writer - Stop Writing", "Stop writing", "Arrêter d'écrire", "Schreiben beenden", "停止撰寫", "停止撰写"),
    ("Writer - Validate", "Validate", "Valider", "Abschließen", "完成", "完成"),
    ("Credits - Text", "<b>MIREVAND</b><br><br>A story of the last day<br><br><b>Writing and direction</b><br>The Mirevand writers' room<br><br><b>Programming</b><br>The Mirevand engine team<br><br><b>Voices</b><br>Synthesised for this demo<br><br><b>Music and sound</b><br>The Mirevand audio desk<br><br>Thank you for playing.", "<b>MIREVAND</b><br><br>L'histoire du dernier jour<br><br><b>Écriture et réalisation</b><br>L'atelier d'écriture Mirevand<br><br><b>Programmation</b><br>L'équipe moteur Mirevand<br><br><b>Voix</b><br>Synthétisées pour cette démo<br><br><b>Musique et son</b><br>Le pôle audio Mirevand<br><br>Merci d'avoir joué.", '<b>MIREVAND</b><br><br>Eine Geschichte vom letzten Tag<br><br><b>Buch und Regie</b><br>Der Mirevand-Schreibraum<br><br><b>Programmierung</b><br>Das Mirevand-Engine-Team<br><br><b>Stimmen</b><br>Für diese Demo synthetisiert<br><br><b>Musik und Ton</b><br>Das Mirevand-Audioteam<br><br>Danke fürs Spielen.', '<b>MIREVAND</b><br><br>最後一天的故事<br><br><b>編劇與導演</b><br>Mirevand 編劇室<br><br><b>程式</b><br>Mirevand 引擎團隊<br><br><b>配音</b><br>為此試玩版合成<br><br><b>音樂與音效</b><br>Mirevand 音訊組<br><br>感謝遊玩。', '<b>MIREVAND</b><br><br>最后一天的故事<br><br><b>编剧与导演</b><br>Mirevand 编剧室<br><br><b>程序</b><br>Mirevand 引擎团队<br><br><b>配音</b><br>为此试玩版合成<br><br><b>音乐与音效</b><br>Mirevand 音频组<br><br>感谢游玩。'),
    ("Screenplayer - Start New", "New screenplay", "Nouveau scénario", "Neues Drehbuch", "新劇本", "新剧本"),
    ("Screenplayer - Open Most Recent", "Continue the latest", "Reprendre le dernier", "Das letzte fortsetzen", "繼續最近的劇本", "继续最近的剧本"),
    ("Screenplayer - Create", "Create", "Créer", "Erstellen", "建立", "创建"),
    ("Screenplayer - Name Prompt", "Name your screenplay", "Nommez votre scénario", "Benenne dein Drehbuch", "為你的劇本命名", "为你的剧本命名"),
    ("Screenplayer - Delete", "Delete", "Supprimer", "Löschen", "刪除", "删除"),
    ("Settings - Credits", "Credits", "Crédits", "Mitwirkende", "製作名單", "制作名单"),
    ("Loading - Warning", "This story deals with grief, illness and death.", "Cette histoire aborde le deuil, la maladie et la mort.", "Diese Geschichte handelt von Trauer, Krankheit und Tod.", "本故事涉及悲傷、疾病與死亡。", "本故事涉及悲伤、疾病与死亡。"),
    ("Settings - General", "General", "Général", "Allgemein", "一般", "常规"),
    ("Settings - Sound", "Sound", "Son", "Ton", "聲音", "声音"),
    ("Settings - Controls", "Controls", "Commandes", "Steuerung", "操作", "操作"),
    ("Settings - Language", "Language", "Langue", "Sprache", "語言", "语言"),
    ("Settings - Resolution", "Resolution", "Résolution", "Auflösung", "解析度", "分辨率"),
    ("Settings - Quality", "Graphics quality", "Qualité graphique", "Grafikqualität", "畫面品質", "画面质量"),
    ("Settings - Text Size", "Text size", "Taille du texte", "Textgröße", "文字大小", "文字大小"),
    ("Settings - Subtitles Background", "Subtitle background", "Fond des sous-titres", "Untertitelhintergrund", "字幕背景", "字幕背景"),
    ("Settings - Windowed", "Windowed", "Fenêtré", "Fenstermodus", "視窗模式", "窗口模式"),
    ("Settings - Motion Sickness", "Reduce motion", "Réduire les mouvements", "Bewegung verringern", "減少動態效果", "减少动态效果"),
    ("Settings - Streamer Mode", "Streamer mode", "Mode streameur", "Streamer-Modus", "直播模式", "直播模式"),
    ("Settings - Reset", "Reset", "Réinitialiser", "Zurücksetzen", "重設", "重置"),
    ("Settings - Reset Gamepad", "<sprite name=\"gamepad_north\"> Reset", "<sprite name=\"gamepad_north\"> Réinitialiser", "<sprite name=\"gamepad_north\"> Zurücksetzen", "<sprite name=\"gamepad_north\"> 重設", "<sprite name=\"gamepad_north\"> 重置"),
    ("Settings - Reset Gamepad Switch", "<sprite name=\"switch_north\"> Reset", "<sprite name=\"switch_north\"> Réinitialiser", "<sprite name=\"switch_north\"> Zurücksetzen", "<sprite name=\"switch_north\"> 重設", "<sprite name=\"switch_north\"> 重置"),
    ("Sound - Main", "Main volume", "Volume général", "Gesamtlautstärke", "主音量", "主音量"),
    ("Sound - Dialogues", "Dialogues", "Dialogues", "Dialoge", "對白", "对白"),
    ("Sound - Music", "Music", "Musique", "Musik", "音樂", "音乐"),
    ("Sound - Interface", "Interface", "Interface", "Oberfläche", "介面", "界面"),
    ("Sound - Other", "Other sounds", "Autres sons", "Andere Töne", "其他聲音", "其他声音"),
    ("Controls - Action", "Action", "Action", "Aktion", "動作", "动作"),
    ("Controls - Keyboard", "Keyboard", "Clavier", "Tastatur", "鍵盤", "键盘"),
    ("Controls - Gamepad", "Gamepad", "Manette", "Gamepad", "手把", "手柄"),
    ("Controls - Mouse Sensitivity", "Mouse sensitivity", "Sensibilité de la souris", "Mausempfindlichkeit", "滑鼠靈敏度", "鼠标灵敏度"),
    ("Controls - Gamepad Sensitivity", "Gamepad sensitivity", "Sensibilité de la manette", "Gamepad-Empfindlichkeit", "手把靈敏度", "手柄灵敏度"),
    ("Controls - Pointer Speed", "Pointer speed", "Vitesse du pointeur", "Zeigergeschwindigkeit", "指標速度", "指针速度"),
    ("Controls - Rumble", "Rumble", "Vibrations", "Vibration", "震動", "振动"),
    ("Controls - Hold Memory Move", "Hold to move in memories", "Maintenir pour parcourir les souvenirs", "Halten, um in Erinnerungen zu gehen", "按住以在回憶中移動", "按住以在回忆中移动"),
    ("Controls - Reset All", "Reset all", "Tout réinitialiser", "Alles zurücksetzen", "全部重設", "全部重置"),
    ("Desktop - Volume", "Volume", "Volume", "Lautstärke", "音量", "音量"),
]

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "content", "StreamingAssets", "UI", "LocalizableUIText.csv")
    ids = [r[0] for r in ROWS]
    assert len(ids) == len(set(ids)), "text ids must be unique"
    lines = ["TEXT ID\tEN\tFR\tDE\tTC\tSC"] + ["\t".join(r) for r in ROWS]
    with open(out, "wb") as f:
        f.write(b"\xff\xfe" + "\r\n".join(lines).encode("utf-16-le") + "\r\n".encode("utf-16-le"))

if __name__ == "__main__":
    main()
