"""Speaks lines with a neural voice, for velmo-bake.

Reads one request a line on standard input, a JSON object:
    {"voice": "en_US-john-medium", "text": "...", "lengthScale": 1.0, "speaker": 0}
and answers each on standard output with a JSON line, {"sampleRate": 22050, "samples": N} followed by N
little-endian 32-bit floats, or {"error": "..."}. All requests of one process must name the same voice.

A voice is looked for as VOICE.onnx and VOICE.onnx.json in the folder of --voices, when given, and else taken
by name from the hub's piper-voices repository (and kept in its usual cache).

The generator's noise comes from a seeded source: a process that is asked the same requests in the same order
answers them with the same samples.
"""

import argparse
import json
import sys
from pathlib import Path

import numpy as np
import onnxruntime
from piper import PiperVoice, SynthesisConfig
from piper.config import PiperConfig

REPOSITORY = "rhasspy/piper-voices"
SEED = 20240607


def hub_path(voice: str) -> str:
    """en_GB-cori-high lies at en/en_GB/cori/high/en_GB-cori-high."""
    language, name, quality = voice.split("-", 2)
    return f"{language.split('_')[0]}/{language}/{name}/{quality}/{voice}"


def find_voice(voice: str, folder: str | None) -> tuple[str, str]:
    if folder:
        model = Path(folder) / f"{voice}.onnx"
        config = Path(f"{model}.json")
        if model.is_file() and config.is_file():
            return str(model), str(config)
        raise LookupError(f'there is no voice "{voice}" in {folder} (it needs {model.name} and {config.name})')

    if voice.count("-") < 2:
        raise LookupError(f'"{voice}" does not name a voice: it should read like en_US-john-medium')
    from huggingface_hub import hf_hub_download

    try:
        return tuple(hf_hub_download(REPOSITORY, hub_path(voice) + ending) for ending in (".onnx", ".onnx.json"))
    except Exception as error:  # the hub's own errors say what went wrong: no such file, or no connection
        raise LookupError(f'cannot get the voice "{voice}" from {REPOSITORY}: {error}') from error


def load(voice: str, folder: str | None) -> PiperVoice:
    model, config = find_voice(voice, folder)
    # The seed is read when the session is made; one thread keeps the sums in one order.
    onnxruntime.set_seed(SEED)
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = 1
    options.inter_op_num_threads = 1
    with open(config, encoding="utf-8") as file:
        settings = PiperConfig.from_dict(json.load(file))
    session = onnxruntime.InferenceSession(model, sess_options=options, providers=["CPUExecutionProvider"])
    return PiperVoice(session=session, config=settings)


def answer(reply: dict, samples: np.ndarray | None = None) -> None:
    sys.stdout.buffer.write(json.dumps(reply).encode() + b"\n")
    if samples is not None:
        sys.stdout.buffer.write(samples.astype("<f4").tobytes())
    sys.stdout.buffer.flush()


def main() -> None:
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--voices", help="a folder of voices, in place of the hub")
    folder = options.parse_args().voices

    voice: PiperVoice | None = None
    voice_name = None
    for request_line in sys.stdin:
        try:
            request = json.loads(request_line)
            if voice is None:
                voice_name = request["voice"]
                voice = load(voice_name, folder)
            elif request["voice"] != voice_name:
                raise ValueError(f'this process speaks with "{voice_name}", not "{request["voice"]}"')
            config = SynthesisConfig(
                speaker_id=request.get("speaker"),
                length_scale=voice.config.length_scale * request.get("lengthScale", 1.0),
                noise_scale=voice.config.noise_scale,
                noise_w_scale=voice.config.noise_w_scale,
                normalize_audio=False,
            )
            chunks = [chunk.audio_float_array for chunk in voice.synthesize(request["text"], config)]
            if not chunks:
                raise ValueError(f'"{request["text"]}" has nothing to say')
            samples = np.concatenate(chunks)
            answer({"sampleRate": voice.config.sample_rate, "samples": len(samples)}, samples)
        except Exception as error:
            answer({"error": str(error)})
            if voice is None:
                return


if __name__ == "__main__":
    main()
