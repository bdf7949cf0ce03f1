#!/usr/bin/env bash
# Fails when a name the engine layer gave up comes back. Usage: check.sh [DIR...] (default engine game app).
set -euo pipefail
cd "$(dirname "$0")/../.."
dirs=("$@")
((${#dirs[@]})) || dirs=(engine game app)
words='GameObjects?|gameObject_?|Awake|OnEnable|OnDisable|LateUpdate|OnApplicationQuit|DontDestroyOnLoad'
words+='|FindObjectOfType|FindObjectsOfType|Instantiate|InstantiateComponent|Mathf|SceneManager'
words+='|WaitForSeconds|WaitForSecondsRealtime|WaitForEndOfFrame|WaitUntil|WaitWhile|PlayableDirector'
words+='|AnimationCurve|SetCameraOverride|ReleaseCameraOverride|playOnAwake|[Pp]refabs?'
words+='|DO(Fade|FadeChar|Color|ColorChar|Move|LocalMove|LocalMoveX|LocalMoveY|Scale|ScaleX|ScaleY|ScaleChar'
words+='|Rotate|LocalRotate|RotateChar|AnchorPos|AnchorPosX|AnchorPosY|SizeDelta|FillAmount|OffsetChar)'
pattern="\\b($words)\\b|\\bTime::(deltaTime|unscaledDeltaTime|time|timeAsDouble|unscaledTime|unscaledTimeAsDouble|frameCount|timeScale|SetTimeScale|realtimeSinceStartup|timeSinceLevelLoad)\\b"
if grep -rnE --include='*.cpp' --include='*.hpp' --include='*.h' --include='*.txt' "$pattern" "${dirs[@]}"; then
  echo "vocabulary: names above were replaced by the engine's own (README, Layout)" >&2
  exit 1
fi
